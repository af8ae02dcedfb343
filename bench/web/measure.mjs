// SPDX-License-Identifier: MIT
// Measures the web page against the landed page and the floor page, side by side in one run of
// headless Chromium with a phone's screen: what each loads, file by file, how soon each draws its first frame, what a frame of the game
// costs, and what the game does while a round waits.
//   node bench/web/measure.mjs URL_OF_BENCH_ROOT [RUNS]
// The tests' pinned copy of the browser-driving package.
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { readFileSync, writeFileSync } from 'node:fs';

const [root, runsText = '9'] = process.argv.slice(2);
const runs = Number(runsText);
const account = process.env.HANGMAN_SERVE_ACCOUNT;
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// What the server sent since the last call, file by file.
function sent() {
  const lines = readFileSync(account, 'utf8').split('\n').filter(Boolean);
  writeFileSync(account, '');
  const files = new Map();
  for (const line of lines) {
    const [path, , bytes] = line.split(' ');
    files.set(path, (files.get(path) || 0) + Number(bytes));
  }
  return files;
}
const total = (files) => [...files.values()].reduce((a, b) => a + b, 0);

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });

// One cold visit: a new profile, so nothing is cached and no service worker is installed. With settings
// in the address, so that the game's first frame is its live one.
async function visit(kind, query = '?seed=4&scene=1') {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  sent();
  let firstFrame;
  if (kind !== 'floor') {
    await page.goto(`${root}${kind}/${query}`);
    await page.waitForFunction(() => window.hangman !== undefined);
    firstFrame = await page.evaluate(() => window.hangman.stats().firstFrameMs);
    // Everything the first visit loads, the service worker's copy of the site included.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForLoadState('networkidle');
  } else {
    await page.goto(`${root}floor/`);
    await page.waitForFunction(() => window.floorFirstFrameMs !== undefined);
    firstFrame = await page.evaluate(() => window.floorFirstFrameMs);
    await page.waitForLoadState('networkidle');
  }
  await page.waitForTimeout(300);
  const files = sent();
  await context.close();
  return { firstFrame, files };
}

// The landed page (built from its own commit) loads side by side with this one. Each round of visits
// starts with another page: the first visit after a closed context is the slowest.
const results = { game: [], landed: [], floor: [] };
const kinds = Object.keys(results);
for (let i = 0; i < runs; ++i) {
  for (let k = 0; k < kinds.length; ++k) {
    const kind = kinds[(i + k) % kinds.length];
    results[kind].push(await visit(kind));
  }
}

// Frames of the game: a rewarded ad counts down on 60 frames a second, and its label changes once a
// second; taps on letter keys change what is drawn each time.
const context = await browser.newContext(phone);
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
await page.goto(`${root}game/?seed=11&scene=1&ad-duration=5&ad-latency=0.2`);
await page.waitForFunction(() => window.hangman !== undefined);
const stats = () => page.evaluate(() => window.hangman.stats());
const dump = async () => JSON.parse((await page.evaluate(() => window.hangman.command('dump')))[0]);
async function tap(name) {
  const [x, y, w, h] = (await dump()).objects[name].rect;
  const at = await page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x + w / 2, y + h / 2]);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(100);
}
await page.waitForFunction(() => window.hangman.stats().asleep, null, { timeout: 10000 });
const beforeTaps = await stats();
for (const key of ['Key_q', 'Key_w', 'Key_r', 'Key_t', 'Key_y', 'Key_u', 'Key_i', 'Key_o', 'Key_z', 'Key_x']) {
  await tap(key);
}
const afterTaps = await stats();
await tap('HintButton');
const adStart = await stats();
await page.waitForFunction(() => JSON.parse(window.hangman.command('dump')[0]).ads.rewards === 1, null, { timeout: 15000 });
const adEnd = await stats();
await tap('AdCloseButton');
await page.waitForFunction(() => window.hangman.stats().asleep, null, { timeout: 10000 });

// A round that waits for the player.
const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
const idleStart = await stats();
const taskStart = await metric('TaskDuration');
const idleSeconds = 5;
await page.waitForTimeout(idleSeconds * 1000);
const idleEnd = await stats();
const taskEnd = await metric('TaskDuration');
await context.close();

const drawnFrames = (afterTaps.framesDrawn - beforeTaps.framesDrawn) + (adEnd.framesDrawn - adStart.framesDrawn);
const drawnMs = (afterTaps.drawnFrameMs - beforeTaps.drawnFrameMs) + (adEnd.drawnFrameMs - adStart.drawnFrameMs);
const quietFrames = (adEnd.framesRun - adStart.framesRun) - (adEnd.framesDrawn - adStart.framesDrawn);
const quietMs = adEnd.quietFrameMs - adStart.quietFrameMs;

// What a first visit with nothing in the address loads (the game's recorded first frame included).
const firstVisits = { game: await visit('game', ''), landed: await visit('landed', ''), floor: await visit('floor') };
await browser.close();

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const gameBytes = total(firstVisits.game.files);
const floorBytes = total(firstVisits.floor.files);
const landedBytes = total(firstVisits.landed.files);
const landedFirst = median(results.landed.map((r) => r.firstFrame));
const gameFirst = median(results.game.map((r) => r.firstFrame));
const floorFirst = median(results.floor.map((r) => r.firstFrame));

// A file by its plain name: content names lose their hash.
function plainName(path) {
  const name = path.replace(/^\/[a-z]+\//, '').replace(/\.[0-9a-f]{12}\./, '.');
  if (name === '') {
    return 'index.html (the visit and the offline copy)';
  }
  return name.replace(/\?build=.*/, '?build=...');
}
const byName = (files) => {
  const named = new Map();
  for (const [path, bytes] of files) {
    named.set(plainName(path), (named.get(plainName(path)) || 0) + bytes);
  }
  return named;
};
const gameFiles = byName(firstVisits.game.files);
const landedFiles = byName(firstVisits.landed.files);
const names = [...new Set([...gameFiles.keys(), ...landedFiles.keys()])]
  .sort((a, b) => (landedFiles.get(b) || gameFiles.get(b)) - (landedFiles.get(a) || gameFiles.get(a)));
console.log(`\nWhat a first visit with nothing in the address loads (gzip where it helps, headers included), file by file:\n`);
console.log('| file | game | landed |');
console.log('|---|---|---|');
for (const name of names) {
  const cell = (files) => (files.has(name) ? kb(files.get(name)) : '');
  console.log(`| ${name} | ${cell(gameFiles)} | ${cell(landedFiles)} |`);
}
console.log(`| everything | ${kb(gameBytes)} | ${kb(landedBytes)} |`);
console.log(`\nMedians of ${runs} cold visits each, alternating, on a 390 x 844 screen at 3 device pixels a CSS pixel:\n`);
console.log('| measure | game | landed | floor | target |');
console.log('|---|---|---|---|---|');
console.log(`| transfer, everything a first visit loads | ${kb(gameBytes)} | ${kb(landedBytes)} | ${kb(floorBytes)} | at most 180 KB (aim 160 KB) |`);
console.log(`| navigation to the live first frame, with settings in the address | ${ms(gameFirst)} | ${ms(landedFirst)} | ${ms(floorFirst)} | ratio ${(gameFirst / floorFirst).toFixed(2)}, at most 1.3 (aim 1.1) |`);
console.log(`| one frame in which a label changes (update and draw, ${drawnFrames} frames) | ${(drawnMs / drawnFrames).toFixed(2)} ms | | | |`);
console.log(`| one frame in which nothing changes (${quietFrames} frames) | ${((quietMs / quietFrames) * 1000).toFixed(0)} µs | | | |`);
console.log(`| frames drawn a second while a round waits (${idleSeconds} s) | ${((idleEnd.framesDrawn - idleStart.framesDrawn) / idleSeconds).toFixed(1)} | | | 0 |`);
console.log(`| frames run a second while a round waits | ${((idleEnd.framesRun - idleStart.framesRun) / idleSeconds).toFixed(1)} | | | 0 |`);
console.log(`| main-thread busy while a round waits | ${(((taskEnd - taskStart) / idleSeconds) * 100).toFixed(2)} % | | | |`);
