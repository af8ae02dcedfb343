// SPDX-License-Identifier: MIT
// The page as a screen reader and a keyboard get it: the elements over the canvas, found by their
// roles and names, pressed once whichever way, the focus, the live region, what Chromium gives a screen
// reader (its accessibility tree), axe-core's rules, forced colours and reduced motion.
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

  // What Chromium gives a screen reader: every node of its accessibility tree that is not ignored, with
  // its role, name, description and whether it takes the focus.
  async function accessibilityTree(game) {
    const cdp = await game.page.context().newCDPSession(game.page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value?.value;
    return nodes.filter((node) => !node.ignored).map((node) => ({
      role: node.role?.value, name: node.name?.value || '', description: node.description?.value || '',
      focusable: property(node, 'focusable') === true,
    }));
  }

  // Everything a player reaches: the menu, its panel and statistics card, both languages' rounds, a
  // result, the code card and an ad.
  async function everyScene(game, visit) {
    await game.goto(`${suite.server.url}?seed=5&ad-duration=30`);
    await visit('menu');
    await click(game, 'English');
    await visit('menu with a panel open');
    await click(game, 'Statistics, Statisztika');
    await game.until((dump) => dump.objects.StatsPanel.visible, 'the statistics card');
    await visit('statistics');
    for (const scene of [1, 3, 4, 2]) {
      await game.goto(`${suite.server.url}?seed=5&ad-duration=30&scene=${scene}`);
      await game.settled();
      await visit(`scene ${scene}`);
    }
    await click(game, 'A to Z codes');
    await game.until((dump) => dump.objects.CodeCardPanel.visible, 'the code card');
    await visit('code card');
    await game.goto(`${suite.server.url}?seed=5&ad-duration=30&scene=1`);
    await click(game, 'Hint, watch an ad');
    await game.until((dump) => dump.objects.AdOverlay.visible, 'the ad');
    await visit('ad');
    await click(game, 'Close');
    const { answer } = (await game.dump()).round;
    for (const letter of [...'abcdefghijklmnopqrstuvwxyz'].filter((l) => !answer.toLowerCase().includes(l)).slice(0, 6)) {
      await click(game, letter);
      await click(game, 'Submit');
    }
    await game.until((dump) => dump.round.gameLost, 'the lost round');
    await game.page.getByRole('dialog', { name: 'Result' }).waitFor();
    await visit('result');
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
    for (const name of ['English', 'Magyar', 'Sound, Hang']) {
      await button(game, name).waitFor();
    }
    assert.equal(await button(game, 'Sound, Hang').getAttribute('aria-pressed'), 'true');
    assert.equal(await button(game, 'Magyar').getAttribute('lang'), 'hu');
    // A caption the menu shows in both languages is read a piece at a time, each in its own.
    assert.deepEqual(await button(game, 'Sound, Hang').evaluate((element) => [...element.querySelectorAll('span')]
      .map((span) => [span.textContent, span.lang])), [['Sound', ''], ['Hang', 'hu']]);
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
    // The result is a dialog: the board behind it turns inert, and the focus is on its first button.
    await game.page.waitForFunction(() => {
      const dialog = document.querySelector('[role=dialog]:not([hidden])');
      const board = [...document.querySelectorAll('#mirror .node:not([hidden])')].filter((e) => !dialog.contains(e));
      return board.every((e) => e.inert);
    });
    assert.equal(await result.getAttribute('aria-modal'), 'true');
    assert.deepEqual(await focused(game), { tag: 'button', name: 'New word' });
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
      for (const name of namesFor(letter, 'nagy').map((n) => (n === 'Submit' ? 'Tippelek' : n))) {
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
    // A round starts in its text entry, where a screen reader passes every letter typed to the game.
    await game.page.getByRole('textbox', { name: 'Your guess' }).waitFor();
    await game.page.waitForFunction(() => document.activeElement.tagName === 'INPUT');
    assert.deepEqual(await focused(game), { tag: 'input', name: 'Your guess' });
    const { answer } = (await game.dump()).round;
    for (const letter of new Set(answer)) {
      await keyboard.press(letter);
      await keyboard.press('Enter');
      await game.frameRan();
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameLost, false);
    await game.page.waitForFunction(() => document.activeElement.textContent === 'New word');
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
      const hint = 'Hint, watch an ad';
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
      // What the request said, after the round's start.
      const said = (await announcements(game)).filter((text) => !/^English, Letters\./.test(text));
      assert.equal(said.length, expected.length, `${query}: ${JSON.stringify(said)}`);
      said.forEach((text, i) => assert.match(text, expected[i], query));
      game.assertNoFailures();
      await context.close();
    }
  });

  test('axe-core finds no violation in any scene', async () => {
    const { context, game } = await open('seed=5');
    const seen = {};
    await everyScene(game, async (where) => {
      seen[where] = await axeViolations(game);
    });
    for (const [where, violations] of Object.entries(seen)) {
      assert.deepEqual(violations, [], where);
    }
    game.assertNoFailures();
    await context.close();
  });

  test('a round starts by saying its name, its word\'s length and the guesses left, with the focus in its text entry', async () => {
    const { context, game } = await open('seed=63');
    await click(game, 'English');
    await click(game, 'Letters');
    const { answer } = await game.until((dump) => dump.scene === 1, 'the round').then((dump) => dump.round);
    await waitForAnnouncement(game, new RegExp(`^English, Letters\\. Word, ${answer.length} letters, capital blank, blank`));
    assert.match((await announcements(game)).at(-1), /\. 6 wrong guesses left\.$/);
    const entry = game.page.getByRole('textbox', { name: 'Your guess' });
    assert.equal(await entry.evaluate((element) => element === document.activeElement), true);
    // New word starts again, and says so again.
    const said = (await announcements(game)).length;
    await click(game, 'New word');
    await game.page.waitForFunction((n) => window.announced.length > n, said);
    assert.match((await announcements(game)).at(-1), /^English, Letters\. Word, \d+ letters, /);
    game.assertNoFailures();
    await context.close();
  });

  test('the result dialog is named Result and described by its message with the word and the streak', async () => {
    const cases = [
      { query: 'seed=4&scene=1', name: 'Result', message: (answer) => `You win! The word was ${answer}. Streak 1, best 1`, win: true },
      { query: 'seed=6&scene=3', name: 'Eredmény', message: (answer) => `Ez most nem sikerült! A megfejtés ${answer} lett volna. Sorozat 0, legjobb 0`, win: false },
    ];
    for (const { query, name, message, win } of cases) {
      const { context, game } = await open(query);
      const { answer } = (await game.dump()).round;
      const submit = query.endsWith('3') ? 'Tippelek' : 'Submit';
      const letters = win ? [...new Set(answer)]
        : [...'qwzxvjkpfghbu'].filter((l) => !answer.includes(l)).slice(0, 6);
      for (const letter of letters) {
        for (const press of namesFor(letter, 'capital').map((n) => (n === 'Submit' ? submit : n))) {
          await click(game, press);
        }
      }
      const dialog = game.page.getByRole('dialog', { name, exact: true });
      await dialog.waitFor();
      const tree = await accessibilityTree(game);
      const node = tree.find((n) => n.role === 'dialog' && n.name === name);
      assert.equal(node.description, message(answer), query);
      game.assertNoFailures();
      await context.close();
    }
  });

  test('in every scene only controls, text entries and the heading the game focuses take the focus, and no name holds a symbol', async () => {
    const { context, game } = await open('seed=5');
    const symbols = /[\u00B7\u25B6\u21E7\u2713\u00D7\u232B\u2192\u2013\u2039\u203A]|:$/;
    const seen = {};
    await everyScene(game, async (where) => {
      const tree = await accessibilityTree(game);
      const wrong = [];
      for (const node of tree) {
        if (node.focusable && !['button', 'textbox', 'heading', 'RootWebArea', 'toggleButton'].includes(node.role)) {
          wrong.push(`focusable ${node.role} "${node.name}"`);
        }
        if (symbols.test(node.name) || symbols.test(node.description)) {
          wrong.push(`a symbol in ${node.role} "${node.name}" "${node.description}"`);
        }
      }
      // Texts are no stops of their own: only the heading takes the focus, when the game moves it there.
      const focusableTexts = await game.page.evaluate(() => [...document.querySelectorAll('#mirror [tabindex]')]
        .filter((element) => element.tagName !== 'H1').map((element) => element.outerHTML.slice(0, 60)));
      seen[where] = wrong.concat(focusableTexts);
      // No listener on the whole layer: a screen reader would call every text under it clickable.
    });
    for (const [where, wrong] of Object.entries(seen)) {
      assert.deepEqual(wrong, [], where);
    }
    game.assertNoFailures();
    await context.close();
  });

  test('the banner\'s element is a button while it leads to a round and a text while it does not', async () => {
    const { context, game } = await open('seed=4');
    const kinds = new Set();
    // The banner's card changes with each banner that loads: a scene load asks for one.
    for (let step = 0; step < 6; ++step) {
      await game.until((d) => d.objects.BannerAd.visible, 'the banner');
      await game.settled();
      await game.page.waitForTimeout(300);
      const dump = await game.dump();
      const banner = await game.page.evaluate(() => [...document.querySelectorAll('#mirror [data-key="BannerAd"]')]
        .map((element) => ({ tag: element.tagName, role: element.getAttribute('role'), text: element.textContent })));
      const leads = dump.objects.BannerAd.target !== undefined;
      assert.deepEqual(banner, [{ tag: leads ? 'BUTTON' : 'P', role: null, text: dump.objects.BannerAd.text }],
                       `step ${step}`);
      kinds.add(leads);
      await game.command(step % 2 === 0 ? 'press EnglishButton' : 'press MenuButton');
      await game.command(step % 2 === 0 ? 'press EnglishLetterButton' : 'dump');
    }
    assert.deepEqual([...kinds].sort(), [false, true], 'both kinds of banner were seen');
    game.assertNoFailures();
    await context.close();
  });

  test('the live region is emptied when the scene changes, and a few seconds after each message', async () => {
    const { context, game } = await open('seed=4&scene=1');
    const region = () => game.page.evaluate(() => document.getElementById('announcer').textContent);
    await click(game, 'z');
    await click(game, 'Submit');
    await waitForAnnouncement(game, /^z: not in the word\./);
    await game.page.waitForFunction(() => document.getElementById('announcer').textContent === '', null, { timeout: 8000 });
    await click(game, 'q');
    await click(game, 'Submit');
    await game.page.waitForFunction(() => /not in the word/.test(document.getElementById('announcer').textContent));
    await click(game, 'Menu');
    await game.until((dump) => dump.scene === 0, 'the menu');
    assert.equal(await region(), '', 'nothing of the round is left to read in the menu');
    game.assertNoFailures();
    await context.close();
  });

  test('in forced colours the elements stay transparent over the canvas, which stays readable', async () => {
    const { context, game } = await open('seed=4&scene=1');
    await game.page.emulateMedia({ forcedColors: 'active' });
    await game.settled();
    const styles = await game.page.evaluate(() => ['[data-key="SubmitButton"]', '[data-key="WordReading"]',
      '[data-key="GuessLabel"]', '#game'].map((selector) => {
      const style = getComputedStyle(document.querySelector(selector));
      return [selector, style.forcedColorAdjust, style.backgroundColor, style.color];
    }));
    for (const [selector, adjust, background, color] of styles) {
      assert.equal(adjust, 'none', selector);
      if (selector !== '#game') {
        assert.equal(background, 'rgba(0, 0, 0, 0)', selector);
        assert.equal(color, 'rgba(0, 0, 0, 0)', selector);
      }
    }
    await game.assertDrawn('forced-colours', ['TitleLabel', 'SubmitButton', 'HelpLabel']);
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
