// SPDX-License-Identifier: MIT
// The page itself: its address's settings, the test interface, the mouse and keyboard, the size of
// its canvas, and what it does while hidden.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

describeOnPhone('the page', (suite) => {
  test('fills a phone screen with a sharp canvas, without scrolling, and lets the player zoom', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
    const stats = await game.stats();
    assert.deepEqual([stats.backingWidth, stats.backingHeight], [390 * 3, 844 * 3]);
    assert.equal(stats.pixelRatio, 3);
    const layout = await game.page.evaluate(() => {
      const canvas = document.getElementById('game');
      const style = getComputedStyle(canvas);
      return {
        scrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
        touchAction: style.touchAction,
        userSelect: style.userSelect || style.webkitUserSelect,
        lang: document.documentElement.lang,
        title: document.title,
        theme: document.querySelector('meta[name=theme-color]').content,
        viewport: document.querySelector('meta[name=viewport]').content,
        font: document.fonts.check('bold 16px HangmanSans') && document.fonts.check('16px HangmanSans'),
      };
    });
    assert.equal(layout.scrolls, false);
    assert.equal(layout.touchAction, 'none');
    assert.equal(layout.userSelect, 'none');
    assert.equal(layout.lang, 'en');
    assert.equal(layout.title, 'Hangman');
    assert.match(layout.theme, /^#[0-9a-f]{6}$/);
    assert.doesNotMatch(layout.viewport, /user-scalable=no|maximum-scale/);
    assert.ok(layout.font, 'the bundled fonts are loaded');
    // A point of the canvas lands where the dump's rectangles say, on the page.
    const corner = await game.page.evaluate(() => window.hangman.toPage(0, 0));
    const far = await game.page.evaluate(() => window.hangman.toPage(360, window.hangman.stats().canvasHeight));
    assert.ok(Math.abs(corner.x) < 1 && Math.abs(far.x - 390) < 1, JSON.stringify([corner, far]));

    // A new size redraws at the new size.
    const drawn = stats.framesDrawn;
    await game.page.setViewportSize({ width: 412, height: 915 });
    await game.page.waitForFunction((n) => window.hangman.stats().framesDrawn > n, drawn);
    const resized = await game.stats();
    assert.deepEqual([resized.backingWidth, resized.backingHeight], [412 * 3, 915 * 3]);
    game.assertNoFailures();
    await context.close();
  });

  test('the address is read with its escapes, and its numbers as the command line reads them', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?s%65ed=%34%32&scene=%31&mute=tru%65&ad-duration=1e1`);
    const stats = await game.stats();
    assert.equal(stats.seed, '42');
    assert.equal(stats.scene, 1);
    assert.equal(stats.muted, true);
    assert.equal(await game.page.locator('#notice').isVisible(), false, 'nothing was ignored');
    game.assertNoFailures();
    await context.close();
  });

  test('a repeated setting says which value was read, and unknown or misspelled ones are named', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=x&seed=5&scene=9&scene=2&Seed=1&foo=bar&n%C3%A9v%F0%9F%99%82=1`);
    const text = await game.page.locator('#notice').innerText();
    for (const part of ["seed is given 2 times; the last, seed='5'", "scene is given 2 times; the last, scene='2'",
      "'Seed' is not a setting of the game; ignored (did you mean seed?)", "'foo' is not a setting of the game; ignored",
      "'név🙂' is not a setting of the game; ignored"]) {
      assert.ok(text.includes(part), `the notice says ${part}: ${text}`);
    }
    assert.doesNotMatch(text, /drawing words at random|opening the menu/);
    const stats = await game.stats();
    assert.equal(stats.seed, '5');
    assert.equal(stats.scene, 2);
    game.assertNoFailures();
    await context.close();
  });

  // The address's characters as the window's messages show them, and thousands of names the game does
  // not know counted in one line rather than listed.
  test('the notice shows control characters escaped and counts what it does not list', async () => {
    const context = await suite.browser.newContext(phone);
    const unknown = Array.from({ length: 5000 }, (_, i) => `p${i}=1`).join('&');
    const game = await GamePage.open(context, `${suite.server.url}?%E2%80%AEx=1&a%00b=1&${unknown}`);
    const rows = await game.page.locator('#notice div').allInnerTexts();
    // The page's own line in each language of the menu, then the settings as the game names them.
    assert.deepEqual(rows.slice(0, 4), ['Not everything in the address was read.', 'A cím nem minden részét sikerült értelmezni.',
      "'\\xe2\\x80\\xaex' is not a setting of the game; ignored", "'a\\x00b' is not a setting of the game; ignored"]);
    assert.equal(rows.length, 10);
    assert.equal(rows[9], 'and 4995 more not listed here');
    game.assertNoFailures();
    await context.close();
  });

  test('a cancelled touch lets go without an error on the console', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
    const session = await context.newCDPSession(game.page);
    const at = await game.page.evaluate(() => window.hangman.toPage(180, 500));
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
    await session.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    await game.frameRan();
    await game.tapAll(['Key_s', 'SubmitButton']);
    assert.equal((await game.dump()).objects.HangmanLetter0.text, 'S');
    game.assertNoFailures();
    await context.close();
  });

  test('bad settings in the address are named on the page and the defaults play; Quit says how to leave', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=-4&scene=9&ad-fill=NaN&ad-latency=inf&mute=maybe`);
    const notice = game.page.locator('#notice');
    await notice.waitFor({ state: 'visible' });
    const text = await notice.innerText();
    for (const part of ["seed='-4'", "scene='9'", "ad-fill='NaN'", "ad-latency='inf'", "mute='maybe'"]) {
      assert.ok(text.includes(part), `the notice names ${part}: ${text}`);
    }
    const dump = await game.dump();
    assert.equal(dump.scene, 0, 'the menu, as by default');
    const stats = await game.stats();
    assert.equal(stats.muted, false);
    await game.assertDrawn('bad-settings', ['TitleLabel']);
    // A tap dismisses the notice.
    await notice.tap();
    await notice.waitFor({ state: 'hidden' });
    // A page cannot close itself: its menu offers no Quit.
    assert.equal((await game.dump()).objects.QuitButton.visible, false);
    game.assertNoFailures();
    await context.close();
  });

  test('the test interface runs press, key and dump, and refuses frames and wait', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1&mute`);
    assert.equal((await game.stats()).muted, true);
    assert.deepEqual(await game.command('press Key_s'), []);
    assert.deepEqual(await game.command('key Enter'), []);
    const dump = await game.dump();
    assert.equal(dump.round.answer, 'soap');
    assert.equal(dump.round.gameWinner, 1);
    // Input together is the page's next frame's: the last digit of a code and Submit, two Submits.
    const soap = await GamePage.open(context, `${suite.server.url}?seed=4&scene=2`);
    assert.deepEqual(await soap.command('press Key_0; press Key_1; press Key_0; press Key_1; press Key_0; press Key_0; press Key_1'), []);
    await soap.frameRan();
    await soap.command('press Key_1; press SubmitButton');
    await soap.frameRan();
    await soap.command('press Key_0; press Key_1; press Key_0; press Key_1; press Key_1; press Key_0; press Key_1; press Key_0; press SubmitButton; press SubmitButton');
    await soap.frameRan();
    const coded = await soap.dump();
    assert.equal(coded.round.gameWinner, 1, 'S was decoded');
    assert.equal(coded.round.wrongAnswer, 1, 'Z once');
    assert.equal(coded.objects.IncorrectInputLabel.text, '');
    soap.assertNoFailures();
    for (const [line, error] of [
      ['frames 10', /real time/],
      ['wait 1', /real time/],
      ['press Nothing', /no object named 'Nothing' in scene 1/],
      ['press Kéy🙂', /no object named 'Kéy🙂' in scene 1/],
      ['jump', /unknown command 'jump'/],
    ]) {
      await assert.rejects(game.command(line), error, line);
    }
    game.assertNoFailures();
    await context.close();
  });

  test('back closes the code card, then goes from a round to the menu, and the round is left as Menu leaves it', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4`);
    await game.command('press EnglishButton');
    await game.command('press EnglishBinaryButton');
    await game.command('press CodeCardButton');
    assert.equal((await game.object('CodeCardPanel')).visible, true);
    const back = async () => {
      await game.page.evaluate(() => new Promise((done) => {
        window.addEventListener('popstate', () => setTimeout(done, 0), { once: true });
        history.back();
      }));
      await game.frameRan();
    };
    await back();
    const card = await game.dump();
    assert.equal(card.scene, 2, 'still in the round');
    assert.equal(card.objects.CodeCardPanel.visible, false, 'the card closed');
    await back();
    assert.equal((await game.dump()).scene, 0, 'back in the menu');
    assert.ok(await game.page.evaluate(() => history.state && history.state.hangman === 'game'),
      'an entry of the page stays ahead, so the next back is the game\'s too');
    game.assertNoFailures();
    await context.close();
  });

  test('the mouse presses on release and the keyboard types letters and Enter', async () => {
    const context = await suite.browser.newContext({ viewport: { width: 800, height: 900 } });
    const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
    const [x, y, w, h] = (await game.object('Key_o')).rect;
    const at = await game.page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x + w / 2, y + h / 2]);
    await game.page.mouse.move(at.x, at.y);
    await game.page.mouse.down();
    await game.frameRan();
    assert.equal((await game.object('GuessLabel')).text, '', 'nothing before the release');
    await game.page.mouse.up();
    await game.frameRan();
    assert.equal((await game.object('GuessLabel')).text, 'o');
    await game.page.keyboard.press('Enter');
    await game.page.keyboard.press('a');
    await game.page.keyboard.press('Enter');
    await game.frameRan();
    const dump = await game.dump();
    assert.equal(dump.round.gameWinner, 2);
    assert.equal(dump.objects.HangmanLetter1.text, 'O');
    game.assertNoFailures();
    await context.close();
  });

  test('while hidden the loop, the clock and the sound stop, and come back when shown', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=11&scene=1&ad-duration=30`);
    await game.tap('HintButton');
    await game.until((d) => d.objects.AdOverlay.visible, 'the rewarded ad');
    const setHidden = (hidden) => game.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const hidden = await game.stats();
    const countdown = (await game.object('AdCountdownLabel')).text;
    assert.equal(hidden.hidden, true);
    assert.equal(hidden.asleep, true);
    assert.equal(hidden.audio, 'suspended');
    // Long enough for the ad's countdown to have moved on had its clock run.
    await game.animationFrames(90);
    assert.equal((await game.stats()).framesRun, hidden.framesRun, 'no frames while hidden');
    assert.equal((await game.object('AdCountdownLabel')).text, countdown, 'the ad does not count down unseen');
    await setHidden(false);
    await game.page.waitForFunction((n) => window.hangman.stats().framesRun > n + 10, hidden.framesRun);
    const shown = await game.stats();
    assert.equal(shown.hidden, false);
    assert.equal(shown.audio, 'running');
    game.assertNoFailures();
    await context.close();
  });
});
