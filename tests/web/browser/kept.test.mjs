// SPDX-License-Identifier: MIT
// What the page keeps of the player in the browser's storage: the sound, the motion and the language
// chosen, the statistics and the streak, across reloads; a storage that throws; the statistics card and
// the result card's streak line as a screen reader gets them, in both languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { GamePage, describeOnPhone, phone, root } from './support.mjs';

const kKey = 'hangman.state';
// The state the docs' statistics card is drawn from: numbers in every column.
const kShownState = readFileSync(path.join(root, 'docs/shots/statistics.state.json'), 'utf8');
const kStatistics = 'Statistics, Statisztika';
// The motion button's choices as a screen reader reads them: each language's caption, in its language.
const kMotion = {
  system: 'Motion, as the system says, Mozgás, a rendszer szerint',
  on: 'Motion, on, Mozgás, be',
  off: 'Motion, off, Mozgás, ki',
};

// Every line the page's notice is given, in order, from the page's first moment.
function recordNotices() {
  window.noticed = [];
  new MutationObserver((changes) => {
    for (const change of changes) {
      if (change.target.id === 'notice') {
        for (const added of change.addedNodes) {
          if (added.tagName === 'DIV') {
            window.noticed.push(added.textContent);
          }
        }
      }
    }
  }).observe(document, { childList: true, subtree: true });
}

// Puts a state in the storage before the page's first load, and leaves it to the game afterwards.
function seedState(text) {
  if (!sessionStorage.getItem('seeded')) {
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('hangman.state', text);
  }
}

describeOnPhone('what the page keeps of the player', (suite) => {
  async function open(query, options = {}) {
    const context = await suite.browser.newContext({ ...phone, ...options });
    await context.addInitScript(recordNotices);
    return { context, game: await GamePage.open(context, `${suite.server.url}?${query}`) };
  }

  async function reload(game) {
    await game.page.reload();
    await game.ready();
  }

  function button(game, name) {
    return game.page.getByRole('button', { name, exact: true });
  }

  async function click(game, name) {
    await button(game, name).click();
    await game.frameRan();
  }

  // Wins the round on the screen by its letter buttons alone; the dump once the result shows.
  async function winRound(game, submit = 'Submit', shift = 'Shift', capital = 'capital') {
    const { answer } = (await game.dump()).round;
    for (const letter of new Set(answer)) {
      const names = letter === letter.toLowerCase() ? [letter] : [shift, `${capital} ${letter}`];
      for (const name of [...names, submit]) {
        await click(game, name);
      }
    }
    return game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
  }

  function stored(game) {
    return game.page.evaluate((key) => JSON.parse(localStorage.getItem(key)), kKey);
  }

  test('a reload keeps the sound switched off, and the statistics and the streak of the rounds won', async () => {
    const { context, game } = await open('seed=4&scene=1');
    assert.equal((await game.dump()).settings.sound, true);
    assert.equal(await button(game, 'Sound').getAttribute('aria-pressed'), 'true');
    await click(game, 'Sound');
    assert.equal((await stored(game)).settings.sound, false, 'kept at once');
    let won = await winRound(game);
    assert.equal(won.objects.StreakLabel.text, 'Streak 1 · best 1');

    await reload(game);
    let dump = await game.dump();
    assert.equal(dump.settings.sound, false);
    assert.equal(await button(game, 'Sound').getAttribute('aria-pressed'), 'false');
    assert.equal((await game.stats()).muted, true, 'the page plays no sound');
    assert.deepEqual(dump.stats['english-letters'], { played: 1, won: 1, streak: 1, bestStreak: 1, winsByMisses: [1, 0, 0, 0, 0, 0] });
    assert.deepEqual(dump.stats['english-binary'], { played: 0, won: 0, streak: 0, bestStreak: 0, winsByMisses: [0, 0, 0, 0, 0, 0] });
    won = await winRound(game);
    assert.equal(won.objects.StreakLabel.text, 'Streak 2 · best 2');
    // The streak as the card reads it, without the symbol it is drawn with.
    await game.page.getByRole('dialog', { name: 'Result' }).getByText('Streak 2, best 2', { exact: true }).waitFor();

    await reload(game);
    dump = await game.dump();
    assert.equal(dump.stats['english-letters'].played, 2);
    assert.equal(dump.stats['english-letters'].streak, 2);
    game.assertNoFailures();
    await context.close();
  });

  test('the language last chosen in the menu opens first after a reload, and nothing else changes', async () => {
    const { context, game } = await open('seed=4');
    const panels = (dump) => [dump.objects.EnglishPanel.visible, dump.objects.HungarianPanel.visible];
    const first = await game.dump();
    assert.equal(first.settings.language, null);
    await click(game, 'Magyar');
    assert.deepEqual(panels(await game.dump()), [false, true]);
    assert.equal((await stored(game)).settings.language, 'hungarian');
    await reload(game);
    const again = await game.until((dump) => dump.objects.HungarianPanel.visible, 'the Hungarian panel');
    assert.deepEqual(panels(again), [false, true]);
    assert.equal(await button(game, 'Magyar').getAttribute('aria-expanded'), 'true');
    assert.equal(again.settings.sound, true);
    assert.deepEqual(again.stats, first.stats);
    // Another choice is kept in its place.
    await click(game, 'English');
    await reload(game);
    assert.deepEqual(panels(await game.until((dump) => dump.objects.EnglishPanel.visible, 'the English panel')), [true, false]);
    game.assertNoFailures();
    await context.close();
  });

  // Each way a browser may refuse its storage: the game plays the round, counts it in memory, and
  // says once that it cannot keep statistics.
  const refusals = [
    {
      what: 'a storage that cannot be reached at all',
      script: () => {
        Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
      },
      notice: /^The saved game cannot be read \(SecurityError\)\. The game plays on without keeping/,
    },
    {
      what: 'a storage that reads but refuses every write',
      script: () => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      },
      notice: /^The game cannot be saved \(QuotaExceededError\)\. The game plays on without keeping/,
    },
  ];
  for (const refusal of refusals) {
    test(`${refusal.what}: a round still plays, and the notice says so once`, async () => {
      const context = await suite.browser.newContext({ ...phone });
      await context.addInitScript(refusal.script);
      await context.addInitScript(recordNotices);
      const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
      await click(game, 'Sound');
      const won = await winRound(game);
      assert.equal(won.objects.StreakLabel.text, 'Streak 1 · best 1');
      await game.page.getByRole('dialog', { name: 'Result' }).getByRole('button', { name: 'New word', exact: true }).click();
      await game.frameRan();
      await click(game, 'Sound');
      const dump = await game.dump();
      assert.equal(dump.stats['english-letters'].won, 1, 'counted in memory');
      assert.equal(dump.settings.sound, true);
      const noticed = await game.page.evaluate(() => window.noticed);
      assert.equal(noticed.length, 1, `one notice: ${JSON.stringify(noticed)}`);
      assert.match(noticed[0], refusal.notice);
      assert.match(noticed[0], /statistics/);
      game.assertNoFailures();
      await context.close();
    });
  }

  // Loses the round on the page by letters the word does not hold, a letter and Submit a frame, and
  // starts the next; all in the page, as fast as a player could.
  async function loseRounds(game, rounds) {
    for (let round = 0; round < rounds; ++round) {
      await game.page.evaluate(async () => {
        const dump = () => JSON.parse(window.hangman.command('dump').pop());
        const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        const answer = dump().round.answer.toLowerCase();
        const misses = [...'zqxjvkwyfbhgmp'].filter((letter) => !answer.includes(letter)).slice(0, 6);
        for (const letter of misses) {
          window.hangman.command(`press Key_${letter}`);
          window.hangman.command('press SubmitButton');
          await frame();
        }
        while (!dump().objects.ResultPanel.visible) {
          await frame();
        }
        window.hangman.command('press ResultNewRoundButton');
      });
    }
  }

  // Two tabs of one browser playing at the same time: each writes under the browser's lock, into what
  // the storage holds then, and every round of both is kept.
  test('two tabs playing at once keep every round of both', async () => {
    const rounds = 10;
    const context = await suite.browser.newContext({ ...phone });
    const first = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
    const second = await GamePage.open(context, `${suite.server.url}?seed=9&scene=1`);
    await Promise.all([loseRounds(first, rounds), loseRounds(second, rounds)]);
    const played = () => first.page.evaluate((key) => JSON.parse(localStorage.getItem(key)).stats['english-letters'].played, kKey);
    const end = Date.now() + 5000;
    while ((await played()) !== 2 * rounds && Date.now() < end) {
      await first.page.waitForTimeout(50);
    }
    assert.equal(await played(), 2 * rounds);
    // A tab hears of the other's saves: a new round shows them in its statistics.
    await second.page.waitForFunction((total) => {
      window.hangman.command('press MenuButton');
      return JSON.parse(window.hangman.command('dump').pop()).stats['english-letters'].played === total;
    }, 2 * rounds, { timeout: 5000, polling: 100 });
    first.assertNoFailures();
    second.assertNoFailures();
    await context.close();
  });

  // A damaged state larger than any the game writes, too large to copy beside itself: it is moved
  // aside, and the game saves again.
  test('a damaged state of 3 MB is set aside without room for a copy, and the game saves again', async () => {
    const damaged = '{' + 'x'.repeat(3_000_000);
    const context = await suite.browser.newContext({ ...phone });
    await context.addInitScript(seedState, damaged);
    await context.addInitScript(recordNotices);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4&scene=1`);
    await game.page.waitForFunction(() => window.noticed.length > 0);
    assert.deepEqual(await game.page.evaluate(() => window.noticed), [
      'The saved game could not be read. It is kept in this browser as hangman.state.bad, and the game starts afresh.']);
    assert.equal(await game.page.evaluate((key) => localStorage.getItem(`${key}.bad`).length, kKey), damaged.length);
    await winRound(game);
    assert.equal((await stored(game)).stats['english-letters'].won, 1);
    game.assertNoFailures();
    await context.close();
  });

  test('the statistics card: a dialog by its button, each round kind in its language, closed back to its button', async () => {
    const context = await suite.browser.newContext({ ...phone });
    await context.addInitScript(seedState, kShownState);
    const game = await GamePage.open(context, `${suite.server.url}?seed=11`);
    await click(game, kStatistics);
    const card = game.page.getByRole('dialog', { name: kStatistics });
    await card.waitFor();
    assert.equal(await card.getByRole('heading').innerText(), kStatistics);
    // Each round kind is read as one text, in its language, and the card opens with them all.
    const columns = [
      { lang: 'en', reading: 'English, Letters. Played 23, Won 17, Streak 4, Best 7. Wins by misses, 3 with no misses, 5 with 1 miss, 4 with 2 misses, 2 with 3 misses, 2 with 4 misses, 1 with 5 misses.' },
      { lang: 'en', reading: 'English, Binary. Played 9, Won 5, Streak 1, Best 3. Wins by misses, 0 with no misses, 1 with 1 miss, 2 with 2 misses, 1 with 3 misses, 1 with 4 misses, 0 with 5 misses.' },
      { lang: 'hu', reading: 'Magyar, Betűk. Játszott 14, Nyert 10, Sorozat 2, Legjobb 5. Győzelmek hibaszám szerint, hibátlanul 2, 1 hibával 3, 2 hibával 3, 3 hibával 1, 4 hibával 1, 5 hibával 0.' },
      { lang: 'hu', reading: 'Magyar, Bináris. Játszott 4, Nyert 1, Sorozat 0, Legjobb 1. Győzelmek hibaszám szerint, hibátlanul 0, 1 hibával 0, 2 hibával 1, 3 hibával 0, 4 hibával 0, 5 hibával 0.' },
    ];
    for (const column of columns) {
      const text = card.getByText(column.reading, { exact: true });
      assert.equal(await text.evaluate((e) => e.closest('[lang]')?.lang), column.lang, column.reading);
    }
    const description = await card.evaluate((dialog) => document.getElementById(dialog.getAttribute('aria-describedby'))
      .textContent);
    assert.equal(description, columns.map((column) => column.reading).join(' '));
    assert.equal(await game.page.evaluate(() => document.activeElement.textContent), kStatistics, 'the title has the focus');
    // Tab goes through the card's controls and stays inside it.
    const tabs = [];
    for (let i = 0; i < 3; ++i) {
      await game.page.keyboard.press('Tab');
      await game.frameRan();
      tabs.push([(await game.dump()).focus, await game.page.evaluate(() => document.activeElement.textContent)]);
    }
    assert.deepEqual(tabs, [
      ['StatsMotionButton', kMotion.system],
      ['StatsCloseButton', 'Close, Bezárás'],
      ['StatsMotionButton', kMotion.system],
    ]);
    await game.assertDrawn('statistics', ['StatsTitle', 'Stats_english-letters_Row0', 'Stats_hungarian-binary_Row3', 'StatsMotionButton']);
    await click(game, 'Close, Bezárás');
    await card.waitFor({ state: 'hidden' });
    await game.page.waitForFunction((name) => document.activeElement.textContent === name, kStatistics);
    assert.equal((await game.dump()).focus, 'StatsButton');
    game.assertNoFailures();
    await context.close();
  });

  // Each press steps to the next choice; the button's name says it, the page applies it at once over
  // what the system says, and a reload keeps it.
  const motions = [
    { system: 'no-preference', presses: 1, name: kMotion.on, stored: 'off', reduced: false },
    { system: 'reduce', presses: 1, name: kMotion.on, stored: 'off', reduced: false },
    { system: 'no-preference', presses: 2, name: kMotion.off, stored: 'on', reduced: true },
    { system: 'reduce', presses: 3, name: kMotion.system, stored: 'system', reduced: true },
    { system: 'no-preference', presses: 3, name: kMotion.system, stored: 'system', reduced: false },
  ];
  for (const motion of motions) {
    test(`motion pressed ${motion.presses} times with the system's ${motion.system}: ${motion.name}`, async () => {
      const { context, game } = await open('seed=11', { reducedMotion: motion.system });
      assert.equal((await game.stats()).reducedMotion, motion.system === 'reduce');
      await click(game, kStatistics);
      let name = kMotion.system;
      const names = [kMotion.on, kMotion.off, kMotion.system];
      for (let i = 0; i < motion.presses; ++i) {
        await click(game, name);
        name = names[i];
      }
      await button(game, motion.name).waitFor();
      assert.equal((await game.stats()).reducedMotion, motion.reduced, 'applied at once');
      assert.equal((await game.dump()).settings.reducedMotion, motion.stored);
      assert.equal((await stored(game)).settings.reducedMotion, motion.stored);
      await reload(game);
      await game.page.waitForFunction((reduced) => window.hangman.stats().reducedMotion === reduced, motion.reduced);
      await click(game, kStatistics);
      await button(game, motion.name).waitFor();
      game.assertNoFailures();
      await context.close();
    });
  }

  test('the streak line on the result card, in English and in Hungarian', async () => {
    const rounds = [
      { query: 'seed=4&scene=1', result: 'Result', line: 'Streak 1 · best 1', spoken: 'Streak 1, best 1',
        shot: 'streak-english', buttons: ['Submit', 'Shift', 'capital'] },
      { query: 'seed=6&scene=3', result: 'Eredmény', line: 'Sorozat 1 · legjobb 1', spoken: 'Sorozat 1, legjobb 1',
        shot: 'streak-hungarian', buttons: ['Tippelek', 'Shift', 'nagy'] },
    ];
    for (const round of rounds) {
      const { context, game } = await open(round.query);
      const won = await winRound(game, ...round.buttons);
      assert.equal(won.objects.StreakLabel.text, round.line);
      await game.page.getByRole('dialog', { name: round.result }).getByText(round.spoken, { exact: true }).waitFor();
      await game.settled();
      await game.assertDrawn(round.shot, ['StreakLabel']);
      game.assertNoFailures();
      await context.close();
    }
  });
});
