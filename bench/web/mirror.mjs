// SPDX-License-Identifier: MIT
// What a screen reader's elements cost the page: a changed frame's update of the elements over the
// canvas (the description built, the changed nodes sent, the elements changed), cold and once warm.
//   node bench/web/mirror.mjs URL_OF_THE_GAME
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';

const [url] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
const context = await browser.newContext({
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
});
const page = await context.newPage();
await page.goto(`${url}?seed=4&scene=1`);
await page.waitForFunction(() => window.hangman && window.hangman.stats().framesDrawn > 0);
const figures = await page.evaluate(() => {
  const game = window.hangman;
  // Two letters picked in turn: each press changes the guess box's element and nothing else.
  const pick = (count) => {
    const before = game.stats();
    for (let i = 0; i < count; i += 1) {
      game.command(i % 2 ? 'press Key_q' : 'press Key_w');
    }
    const after = game.stats();
    const updates = after.mirrorUpdates - before.mirrorUpdates;
    return { ms: (after.mirrorMs - before.mirrorMs) / updates, bytes: (after.mirrorBytes - before.mirrorBytes) / updates };
  };
  const cold = pick(6);
  pick(50);
  return { cold, warm: pick(400), first: game.stats().mirrorBytes };
});
console.log('| mirror update of a changed frame | ms | bytes sent |');
console.log('|---|---|---|');
console.log(`| cold (first 6) | ${figures.cold.ms.toFixed(3)} | ${figures.cold.bytes.toFixed(0)} |`);
console.log(`| warm (400) | ${figures.warm.ms.toFixed(3)} | ${figures.warm.bytes.toFixed(0)} |`);
await browser.close();
