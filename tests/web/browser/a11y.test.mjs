// SPDX-License-Identifier: MIT
// The page as a screen reader and a keyboard get it: the elements over the canvas, found by their
// roles and names, pressed once whichever way, the focus, the live region, axe-core's rules, and
// reduced motion.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { GamePage, describeOnPhone, phone } from './support.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// Every text the live region is given, in order, from the page's first moment.
function recordAnnouncements() {
  window.announced = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('announcer');
    new MutationObserver(() => {
      if (region.textContent) {
        window.announced.push(region.textContent);
      }
    }).observe(region, { childList: true, characterData: true, subtree: true });
  });
}

describeOnPhone('the page for screen readers and keyboards', (suite) => {
  async function open(query, options = {}) {
    const context = await suite.browser.newContext({ ...phone, ...options });
    await context.addInitScript(recordAnnouncements);
    return { context, game: await GamePage.open(context, `${suite.server.url}?${query}`) };
  }

  function button(game, name) {
    return game.page.getByRole('button', { name, exact: true });
  }

  async function click(game, name) {
    await button(game, name).click();
    await game.frameRan();
  }

  // Presses that spell each letter of the word, Shift first for a capital.
  function namesFor(letter, capital) {
    return letter === letter.toLowerCase() ? [letter, 'Submit'] : ['Shift', `${capital} ${letter}`, 'Submit'];
  }

  async function announcements(game) {
    return game.page.evaluate(() => window.announced);
  }

  async function waitForAnnouncement(game, pattern) {
    await game.page.waitForFunction((source) => window.announced.some((text) => new RegExp(source).test(text)),
                                    pattern.source, { timeout: 10000 });
  }

  // The accessible name and the role of what has the page's focus.
  function focused(game) {
    return game.page.evaluate(() => {
      const element = document.activeElement;
      return { tag: element.tagName.toLowerCase(), name: element.getAttribute('aria-label') || element.textContent };
    });
  }

  async function axeViolations(game) {
    if (!(await game.page.evaluate(() => 'axe' in window))) {
      // Evaluated by the browser's tools: a script element would be refused by the page's policy.
      await game.page.evaluate(readFileSync(axePath, 'utf8'));
    }
    const result = await game.page.evaluate(() => window.axe.run(document));
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }

  test('the page starts with the mirror in landmarks: the canvas hidden, one empty polite region, focus on the heading', async () => {
    const { context, game } = await open('seed=4');
    const page = await game.page.evaluate(() => ({
      canvasHidden: document.getElementById('game').getAttribute('aria-hidden'),
      mainLang: document.querySelector('main').lang,
      regions: [...document.querySelectorAll('[aria-live], [role=status], [role=alert]')].map((e) => [
        e.id, e.getAttribute('role'), e.getAttribute('aria-live'), e.closest('main, footer') !== null]),
      assertive: document.querySelectorAll('[aria-live=assertive]').length,
      pointerEvents: getComputedStyle(document.querySelector('main')).pointerEvents,
    }));
    assert.equal(page.canvasHidden, 'true');
    assert.equal(page.mainLang, 'en');
    assert.deepEqual(page.regions, [['announcer', 'status', 'polite', true], ['notice', 'alert', null, true]]);
    assert.equal(page.assertive, 0);
    assert.equal(page.pointerEvents, 'none');
    assert.deepEqual(await announcements(game), []);
    assert.deepEqual(await focused(game), { tag: 'h1', name: 'Hangman' });
    for (const name of ['English', 'Magyar', 'Sound']) {
      await button(game, name).waitFor();
    }
    assert.equal(await button(game, 'Sound').getAttribute('aria-pressed'), 'true');
    assert.equal(await button(game, 'Magyar').getAttribute('lang'), 'hu');
    game.assertNoFailures();
    await context.close();
  });

  test('a mouse click, a tap and an assistive activation each press the button exactly once', async () => {
    const ways = {
      mouse: (game) => button(game, 'English').click(),
      tap: (game) => button(game, 'English').tap(),
      // A screen reader's activation is a click with no pointer before it.
      assistive: (game) => button(game, 'English').evaluate((element) => element.click()),
    };
    for (const [way, press] of Object.entries(ways)) {
      const { context, game } = await open('seed=4');
      await press(game);
      // A second press would fold the panel again.
      await game.settled();
      const dump = await game.dump();
      assert.equal(dump.objects.EnglishPanel.visible, true, `${way}: the panel opened once`);
      assert.equal(await button(game, 'English').getAttribute('aria-expanded'), 'true', way);
      await button(game, 'Letters').waitFor({ state: 'visible' });
      game.assertNoFailures();
      await context.close();
    }
  });

  test('each element lies over what the canvas draws for it, in portrait and in landscape', async () => {
    const { context, game } = await open('seed=4&scene=1');
    for (const size of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
      await game.page.setViewportSize(size);
      await game.page.waitForFunction((w) => window.hangman.stats().backingWidth === w * 3, size.width);
      await game.settled();
      const dump = await game.dump();
      for (const object of ['SubmitButton', 'Key_e', 'TitleLabel', 'MenuButton']) {
        const [x, y, w, h] = dump.objects[object].rect;
        const expected = await game.page.evaluate(([a, b, c, d]) => {
          const from = window.hangman.toPage(a, b);
          const to = window.hangman.toPage(a + c, b + d);
          return [from.x, from.y, to.x - from.x, to.y - from.y];
        }, [x, y, w, h]);
        const box = await game.page.evaluate((key) => {
          const r = document.querySelector(`[data-key="${key}"]`).getBoundingClientRect();
          return [r.x, r.y, r.width, r.height];
        }, object);
        box.forEach((value, i) => assert.ok(Math.abs(value - expected[i]) < 1,
                                            `${object} at ${size.width}x${size.height}: ${box} against ${expected}`));
      }
    }
    game.assertNoFailures();
    await context.close();
  });

  test('an English letter round won by its buttons alone, with the live region after a hit and a miss', async () => {
    const { context, game } = await open('seed=4&scene=1');
    const { answer } = (await game.dump()).round;
    const miss = [...'zqxjkvbwyfgp'].find((letter) => !answer.toLowerCase().includes(letter));
    await click(game, miss);
    await click(game, 'Submit');
    await waitForAnnouncement(game, new RegExp(`^${miss}: not in the word\\.`));
    assert.equal(await button(game, `${miss}, missed`).getAttribute('aria-disabled'), 'true');
    const letters = [...new Set(answer)];
    for (const letter of letters) {
      for (const name of namesFor(letter, 'capital')) {
        await click(game, name);
      }
    }
    await waitForAnnouncement(game, new RegExp(`^${letters[0].toLowerCase()}: in the word\\.`));
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameWinner, letters.length);
    assert.equal(won.round.wrongAnswer, 1);
    await button(game, `${letters[0].toLowerCase()}, found`).waitFor();
    const result = game.page.getByRole('dialog', { name: 'Result' });
    for (const name of ['New word', 'Menu']) {
      await result.getByRole('button', { name, exact: true }).waitFor();
    }
    // The result is a dialog: the board behind it is inert, and the focus is inside it.
    const outside = await game.page.evaluate(() => {
      const dialog = document.querySelector('[role=dialog]:not([hidden])');
      const board = [...document.querySelectorAll('#mirror .node:not([hidden])')].filter((e) => !dialog.contains(e));
      return { modal: dialog.getAttribute('aria-modal'), inert: board.every((e) => e.inert),
               focusInside: dialog.contains(document.activeElement) };
    });
    assert.deepEqual(outside, { modal: 'true', inert: true, focusInside: true });
    game.assertNoFailures();
    await context.close();
  });

  test('a Hungarian letter round won by its buttons alone, in Hungarian', async () => {
    const { context, game } = await open('seed=6&scene=3');
    assert.equal(await game.page.evaluate(() => [document.documentElement.lang, document.querySelector('main').lang].join()),
                 'hu,hu');
    const { answer } = (await game.dump()).round;
    const letters = [...new Set(answer)];
    for (const letter of letters) {
      for (const name of namesFor(letter, 'nagy').map((n) => (n === 'Submit' ? 'Küldés' : n === 'Shift' ? 'Váltás' : n))) {
        await click(game, name);
      }
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameWinner, letters.length);
    const result = game.page.getByRole('dialog', { name: 'Eredmény' });
    for (const name of ['Új szó', 'Menü']) {
      await result.getByRole('button', { name, exact: true }).waitFor();
    }
    await button(game, 'Hang').waitFor();
    game.assertNoFailures();
    await context.close();
  });

  test('a binary letter entered by its digit buttons', async () => {
    const { context, game } = await open('seed=4&scene=2');
    const { answer } = (await game.dump()).round;
    const letter = answer[0].toUpperCase();
    for (const digit of letter.charCodeAt(0).toString(2).padStart(8, '0')) {
      await click(game, digit);
    }
    await click(game, 'Submit');
    const dump = await game.until((d) => d.objects.HangmanLetter0.text.toLowerCase() === answer[0], 'the first letter shown');
    assert.equal(dump.round.wrongAnswer, 0);
    await button(game, 'Delete last digit').waitFor();
    game.assertNoFailures();
    await context.close();
  });

  test('from the menu to a won round by the keyboard alone, the focus followed at each step', async () => {
    const { context, game } = await open('seed=4');
    const keyboard = game.page.keyboard;
    assert.deepEqual(await focused(game), { tag: 'h1', name: 'Hangman' });
    await keyboard.press('Tab');
    await game.frameRan();
    await game.page.waitForFunction(() => document.activeElement.textContent === 'English');
    assert.equal(await game.page.evaluate(() => document.querySelector('main').classList.contains('keys')), true,
                 'the focus ring shows after a key');
    await keyboard.press('Enter');
    await button(game, 'Letters').waitFor();
    await keyboard.press('Tab');
    await game.frameRan();
    assert.deepEqual(await focused(game), { tag: 'button', name: 'Letters' });
    await keyboard.press('Enter');
    await game.until((dump) => dump.scene === 1, 'the English letter round');
    await game.page.waitForFunction(() => document.activeElement.textContent === 'Hangman');
    assert.deepEqual(await focused(game), { tag: 'h1', name: 'Hangman' });
    const { answer } = (await game.dump()).round;
    for (const letter of new Set(answer)) {
      await keyboard.press(letter);
      await keyboard.press('Enter');
      await game.frameRan();
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameLost, false);
    assert.notEqual(await game.page.evaluate(() => document.activeElement.tagName), 'BODY', 'the focus is kept');
    // A tap hides the ring again.
    await game.page.getByRole('dialog', { name: 'Result' }).getByRole('button', { name: 'Menu', exact: true }).tap();
    await game.page.waitForFunction(() => !document.querySelector('main').classList.contains('keys'));
    game.assertNoFailures();
    await context.close();
  });

  test('a screen reader moving onto an element moves the game\'s focus', async () => {
    const { context, game } = await open('seed=4');
    await button(game, 'Magyar').focus();
    await game.until((dump) => dump.focus === 'HungarianButton', 'the game\'s focus on Magyar');
    await game.page.keyboard.press('Shift+Tab');
    await game.page.waitForFunction(() => document.activeElement.textContent === 'English');
    game.assertNoFailures();
    await context.close();
  });

  test('the live region through each state of a rewarded ad', async () => {
    const cases = [
      { query: 'seed=11&scene=1&ad-duration=1', close: 'after', expected: [/^Loading ad/, /^Ad playing\. Reward in 1 second\.$/, /^Reward earned\. Close the ad to see the hint\.$/] },
      { query: 'seed=11&scene=1&ad-duration=30', close: 'early', expected: [/^Loading ad/, /^Ad playing\. Reward in 30 seconds\.$/, /^Ad closed early: no hint\.$/] },
      { query: 'seed=11&scene=1&ad-fill=0', close: 'none', expected: [/^Loading ad/, /^No ad right now\. Tap to try again\.$/] },
    ];
    for (const { query, close, expected } of cases) {
      const { context, game } = await open(query);
      const hint = (await game.object('HintButton')).text;
      await click(game, hint);
      if (close !== 'none') {
        await game.until((dump) => dump.objects.AdOverlay.visible, 'the ad');
        if (close === 'after') {
          await waitForAnnouncement(game, expected[2]);
        }
        // Once the reward is earned, the close button is the large one that says where it leads.
        await click(game, close === 'after' ? 'Close and see the hint' : 'Close');
      }
      await waitForAnnouncement(game, expected[expected.length - 1]);
      const said = await announcements(game);
      assert.equal(said.length, expected.length, `${query}: ${JSON.stringify(said)}`);
      said.forEach((text, i) => assert.match(text, expected[i], query));
      game.assertNoFailures();
      await context.close();
    }
  });

  test('axe-core finds no violation in the menu, the rounds of both languages, an ad, the code card and a result', async () => {
    const { context, game } = await open('seed=11&ad-duration=30');
    const seen = {};
    seen.menu = await axeViolations(game);
    for (const scene of [1, 2, 3, 4]) {
      await game.goto(`${suite.server.url}?seed=11&ad-duration=30&scene=${scene}`);
      await game.settled();
      seen[`scene ${scene}`] = await axeViolations(game);
    }
    await game.goto(`${suite.server.url}?seed=11&ad-duration=30&scene=2`);
    await click(game, 'A–Z codes');
    await game.until((dump) => dump.objects.CodeCardPanel.visible, 'the code card');
    seen['code card'] = await axeViolations(game);
    await click(game, 'Close');

    await game.goto(`${suite.server.url}?seed=11&ad-duration=30&scene=1`);
    await click(game, (await game.object('HintButton')).text);
    await game.until((dump) => dump.objects.AdOverlay.visible, 'the ad');
    seen.ad = await axeViolations(game);
    await click(game, 'Close');

    await game.goto(`${suite.server.url}?seed=5&scene=1`);
    const { answer } = (await game.dump()).round;
    for (const letter of [...'abcdefghijklmnopqrstuvwxyz'].filter((l) => !answer.toLowerCase().includes(l)).slice(0, 6)) {
      await click(game, letter);
      await click(game, 'Submit');
    }
    await game.until((dump) => dump.round.gameLost, 'the lost round');
    seen.result = await axeViolations(game);
    for (const [where, violations] of Object.entries(seen)) {
      assert.deepEqual(violations, [], where);
    }
    game.assertNoFailures();
    await context.close();
  });

  test('with reduced motion, an idle round runs and draws no frame', async () => {
    const { context, game } = await open('seed=4&scene=1', { reducedMotion: 'reduce' });
    assert.equal((await game.stats()).reducedMotion, true, 'the game is told');
    await click(game, 'e');
    await game.settled();
    const start = await game.stats();
    await game.page.waitForTimeout(3000);
    const end = await game.stats();
    assert.equal(end.framesRun, start.framesRun);
    assert.equal(end.framesDrawn, start.framesDrawn);
    assert.equal(end.mirrorUpdates, start.mirrorUpdates, 'nothing sent to the mirror while idle');
    await game.page.emulateMedia({ reducedMotion: 'no-preference' });
    await game.page.waitForFunction(() => window.hangman.stats().reducedMotion === false);
    game.assertNoFailures();
    await context.close();
  });
});
