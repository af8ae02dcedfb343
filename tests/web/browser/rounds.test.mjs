// SPDX-License-Identifier: MIT
// Whole rounds played with real taps on a phone's screen: the word comes from the page's own dump.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

describeOnPhone('rounds on a phone', (suite) => {
  async function open(query) {
    const context = await suite.browser.newContext(phone);
    return { context, game: await GamePage.open(context, `${suite.server.url}?${query}`) };
  }

  // The keys that spell the word, shift first for a capital.
  function keysFor(letter) {
    return letter === letter.toLowerCase() ? [`Key_${letter}`, 'SubmitButton'] : ['ShiftButton', `Key_${letter}`, 'SubmitButton'];
  }

  test('a won English letter round, and the loop sleeps while the result waits', async () => {
    const { context, game } = await open('seed=4&scene=1');
    assert.equal((await game.stats()).audio, 'none', 'no sound before the first gesture');
    const { answer } = (await game.dump()).round;
    for (const letter of new Set(answer)) {
      await game.tapAll(keysFor(letter));
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameWinner, new Set(answer).size);
    assert.equal(won.round.gameLost, false);
    assert.match(won.objects.ResultLabel.text, /You win/);
    assert.equal((await game.stats()).audio, 'running', 'the first tap starts the sound');
    await game.assertDrawn('english-letter-won', ['ResultLabel', 'TitleLabel']);

    await game.settled();
    const start = await game.stats();
    await game.animationFrames(120);
    const end = await game.stats();
    assert.equal(end.asleep, true);
    assert.equal(end.framesDrawn, start.framesDrawn, 'no frame drawn while the round waits');
    assert.equal(end.framesRun, start.framesRun, 'no frame run while the round waits');
    game.assertNoFailures();
    await context.close();
  });

  test('a lost English letter round', async () => {
    const { context, game } = await open('seed=5&scene=1');
    const { answer } = (await game.dump()).round;
    const wrong = [...'abcdefghijklmnopqrstuvwxyz'].filter((letter) => !answer.toLowerCase().includes(letter));
    for (const letter of wrong.slice(0, 6)) {
      await game.tapAll(keysFor(letter));
    }
    const lost = await game.until((dump) => dump.round.gameLost, 'the lost round');
    assert.equal(lost.round.wrongAnswer, 6);
    assert.ok(lost.objects.ResultLabel.visible);
    await game.assertDrawn('english-letter-lost', ['ResultLabel', 'WrongLetter6']);
    game.assertNoFailures();
    await context.close();
  });

  test('shift gives one capital: seed 63 draws "Riesling"', async () => {
    const { context, game } = await open('seed=63&scene=1');
    assert.equal((await game.dump()).round.answer, 'Riesling');
    await game.tapAll(keysFor('R'));
    const dump = await game.dump();
    assert.equal(dump.objects.HangmanLetter0.text, 'R');
    assert.equal(dump.round.wrongAnswer, 0);
    assert.equal(dump.objects.Key_r.visible, true, 'the small letters are back after one capital');
    await game.assertDrawn('english-letter-capital', ['HangmanLetter0']);
    game.assertNoFailures();
    await context.close();
  });

  test('an English binary round: each letter typed as its code', async () => {
    const { context, game } = await open('seed=4&scene=2');
    const { answer } = (await game.dump()).round;
    for (const letter of new Set(answer.toUpperCase())) {
      const code = letter.charCodeAt(0).toString(2).padStart(8, '0');
      await game.tapAll([...code].map((digit) => `Key_${digit}`));
      await game.tap('SubmitButton');
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameLost, false);
    assert.match(won.objects.ResultLabel.text, /You won/);
    await game.assertDrawn('english-binary-won', ['ResultLabel', 'HelpLabel']);
    game.assertNoFailures();
    await context.close();
  });

  test('a Hungarian letter round, won from the keyboard and the taps together', async () => {
    const { context, game } = await open('seed=6&scene=3');
    const { answer } = (await game.dump()).round;
    const letters = [...new Set(answer)];
    // The first letter by the physical keyboard, the rest by taps.
    await game.page.keyboard.press(letters[0]);
    await game.page.keyboard.press('Enter');
    await game.frameRan();
    for (const letter of letters.slice(1)) {
      await game.tapAll(keysFor(letter));
    }
    const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameWinner, letters.length);
    assert.match(won.objects.TitleLabel.text, /Akasztófa/);
    await game.assertDrawn('hungarian-letter-won', ['ResultLabel', 'TitleLabel']);
    game.assertNoFailures();
    await context.close();
  });
});
