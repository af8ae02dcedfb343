// SPDX-License-Identifier: MIT
// The first frame of a first visit, painted from its build-time recording while the module still loads:
// the live frame to the pixel, taps on it kept for the game, and left out wherever it would not be that
// frame.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

// Holds every request for the module until the returned function is called.
async function holdModule(context) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route(/\.wasm$/, async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

// A page whose module is held: it has run its script and painted what it paints before the module.
async function openHeld(context, url) {
  const release = await holdModule(context);
  const game = new GamePage(await context.newPage());
  await game.page.goto(url, { waitUntil: 'domcontentloaded' });
  await game.page.evaluate(() => document.fonts.ready);
  return { game, release };
}

const recorded = (page) => page.evaluate(() => performance.getEntriesByName('hangman-prebuilt-frame').length > 0);

// The recorded frames the page fetched.
const framesLoaded = (page) => page.evaluate(() => performance.getEntriesByType('resource')
  .map((entry) => new URL(entry.name).pathname.slice(1)).filter((name) => name.startsWith('first-frame')));

// The canvas's pixels as a digest, with its size; taken at once, before any later frame.
function canvasPixels() {
  const canvas = document.getElementById('game');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  return crypto.subtle.digest('SHA-256', data).then((digest) => ({
    size: [canvas.width, canvas.height],
    digest: Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join(''),
  }));
}

describeOnPhone('the recorded first frame', (suite) => {
  test('is painted before the module runs, and the live first frame is the same to the pixel', async () => {
    const context = await suite.browser.newContext(phone);
    const { game, release } = await openHeld(context, suite.server.url);
    await game.page.waitForFunction(() => performance.getEntriesByName('hangman-prebuilt-frame').length > 0);
    assert.equal(await game.page.evaluate(() => window.hangman), undefined, 'the module has not run');
    const [loaded, ...more] = await framesLoaded(game.page);
    assert.match(loaded, /^first-frame-390x844@3\.[0-9a-f]{12}\.js$/);
    assert.deepEqual(more, [], 'only the frame of this screen');
    const before = await game.page.evaluate(canvasPixels);
    // The live frame is read in the same task that draws it (the function is put in by the browser's
    // tools: the page's policy lets no script make code from text).
    await game.page.evaluate(`window.canvasPixels = ${canvasPixels};`);
    await game.page.evaluate(() => {
      window.livePixels = new Promise((resolve) => {
        addEventListener('hangmanready', () => resolve(window.canvasPixels()), { once: true });
      });
    });
    release();
    await game.ready();
    assert.deepEqual(await game.page.evaluate(() => window.livePixels), before);
    game.assertNoFailures();
    await context.close();
  });

  test('a tap on it before the module runs is given to the game once it runs', async () => {
    // Where the English button is, from a page that plays.
    const looking = await suite.browser.newContext(phone);
    const shown = await GamePage.open(looking, suite.server.url);
    const [x, y, w, h] = (await shown.object('EnglishButton')).rect;
    const at = await shown.page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x + w / 2, y + h / 2]);
    assert.equal((await shown.object('EnglishLetterButton')).pressable, false, 'the panel starts closed');
    await looking.close();

    const context = await suite.browser.newContext(phone);
    const { game, release } = await openHeld(context, suite.server.url);
    await game.page.waitForFunction(() => performance.getEntriesByName('hangman-prebuilt-frame').length > 0);
    await game.page.touchscreen.tap(at.x, at.y);
    release();
    await game.ready();
    await game.until((dump) => dump.objects.EnglishLetterButton.pressable, 'the English panel open');
    game.assertNoFailures();
    await context.close();
  });

  test('is not even fetched where it would differ, and a recording that does not come is not waited for', async () => {
    const cases = [
      { why: 'an address with settings', url: '?seed=4', setup: () => {} },
      { why: 'another screen', url: '', size: { width: 400, height: 800 }, setup: () => {} },
      { why: 'a saved game', url: '', setup: (context) => context.addInitScript(() => localStorage.setItem('hangman.state', '{}')) },
      { why: 'a recording that does not come', url: '', fetched: 1, setup: (context) => context.route(/first-frame-/, (route) => route.abort('internetdisconnected')) },
    ];
    for (const { why, url, size, fetched = 0, setup } of cases) {
      const context = await suite.browser.newContext(size ? { ...phone, viewport: size } : phone);
      await setup(context);
      const { game, release } = await openHeld(context, `${suite.server.url}${url}`);
      await game.page.waitForFunction(() => performance.getEntriesByName('hangman-fonts').length > 0);
      assert.equal(await recorded(game.page), false, why);
      release();
      await game.ready();
      assert.equal(await recorded(game.page), false, why);
      assert.equal((await framesLoaded(game.page)).length, fetched, `${why}: recorded frames fetched`);
      if (fetched) {
        assert.equal(await game.page.locator('#notice').isVisible(), false, `${why}: nothing to say`);
      }
      await context.close();
    }
  });
});
