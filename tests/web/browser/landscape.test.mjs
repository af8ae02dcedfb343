// SPDX-License-Identifier: MIT
// The page on a phone held sideways and on a tablet: the canvas turns landscape with the screen, the
// keys stay large enough to tap, and turning the screen in the middle of a round keeps the round.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

const sideways = { ...phone, viewport: { width: 844, height: 390 } };
const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function keysFor(letter) {
  return letter === letter.toLowerCase() ? [`Key_${letter}`, 'SubmitButton'] : ['ShiftButton', `Key_${letter}`, 'SubmitButton'];
}

// Every letter key that shows, at least 40 x 40 units and 44 tall; no control outside the canvas.
function assertTouchable(dump) {
  const [width, height] = dump.canvas;
  const keys = Object.entries(dump.objects).filter(([name, object]) => /^Key_[a-z]$/.test(name) && object.visible);
  assert.ok(keys.length >= 26, 'the small letters show');
  for (const [name, { rect }] of keys) {
    assert.ok(rect[2] >= 40 && rect[3] >= 44, `${name} is ${rect[2]} x ${rect[3]}`);
  }
  for (const [name, object] of Object.entries(dump.objects)) {
    if (object.visible && object.pressable) {
      const [x, y, w, h] = object.rect;
      assert.ok(x >= 0 && y >= 0 && x + w <= width + 0.01 && y + h <= height + 0.01, `${name} inside the canvas`);
    }
  }
}

// What a turn of the screen must keep: the word, the guesses so far and the board's letters.
function roundOf(dump) {
  const texts = Object.entries(dump.objects)
    .filter(([name]) => /^(HangmanLetter|WrongLetter)\d+$/.test(name))
    .map(([name, object]) => `${name}=${object.text}:${object.visible}:${object.mark || ''}`);
  return { round: dump.round, texts };
}

describeOnPhone('landscape and tablets', (suite) => {
  async function open(profile, query) {
    const context = await suite.browser.newContext(profile);
    return { context, game: await GamePage.open(context, `${suite.server.url}?${query}`) };
  }

  test('a letter round on a phone held sideways, won with taps', async () => {
    const { context, game } = await open(sideways, 'seed=4&scene=1');
    const dump = await game.dump();
    assert.equal(dump.canvas[1], 360);
    assert.ok(Math.abs(dump.canvas[0] - (360 * 844) / 390) < 0.01, `canvas ${dump.canvas}`);
    assertTouchable(dump);
    const hint = dump.objects.HintButton.rect;
    const word = dump.objects.HangmanLetter0.rect;
    assert.ok(hint[0] + hint[2] <= word[0], 'the board on the left, the word on the right');
    for (const letter of new Set(dump.round.answer)) {
      await game.tapAll(keysFor(letter));
    }
    const won = await game.until((d) => d.objects.ResultLabel.visible, 'the result');
    assert.equal(won.round.gameLost, false);
    await game.assertDrawn('landscape-letter-won', ['ResultLabel', 'TitleLabel']);
    game.assertNoFailures();
    await context.close();
  });

  test('a tablet turned in the middle of a round keeps it, and the round goes on with taps', async () => {
    const { context, game } = await open(tablet, 'seed=5&scene=1');
    const upright = await game.dump();
    assert.deepEqual(upright.canvas, [360, 640], 'a tablet is not as tall as a phone: the shortest canvas');
    const { answer } = upright.round;
    const letters = [...new Set(answer)];
    const wrong = [...'zqxjkvw'].find((letter) => !answer.toLowerCase().includes(letter));
    await game.tapAll([...keysFor(wrong), ...keysFor(letters[0])]);
    const before = roundOf(await game.dump());
    assert.equal(before.round.wrongAnswer, 1);

    await game.page.setViewportSize({ width: 1180, height: 820 });
    const turned = await game.until((d) => d.canvas[0] > d.canvas[1], 'the landscape canvas');
    assert.deepEqual(turned.canvas, [560, 360], 'wider than tall by less than the narrowest landscape canvas');
    assert.deepEqual(roundOf(turned), before, 'the round is the same');
    assertTouchable(turned);
    for (const letter of letters.slice(1)) {
      await game.tapAll(keysFor(letter));
    }
    await game.page.setViewportSize({ width: 820, height: 1180 });
    const won = await game.until((d) => d.objects.ResultLabel.visible && d.canvas[0] === 360, 'the result, upright');
    assert.equal(won.round.wrongAnswer, 1);
    assert.equal(won.round.gameLost, false);
    game.assertNoFailures();
    await context.close();
  });

  test('a phone turned sideways in the middle of a binary round keeps the code typed so far', async () => {
    const { context, game } = await open(phone, 'seed=4&scene=2');
    await game.tapAll(['Key_0', 'Key_1', 'Key_0']);
    const before = await game.dump();
    await game.page.setViewportSize(sideways.viewport);
    const turned = await game.until((d) => d.canvas[0] > d.canvas[1], 'the landscape canvas');
    assert.equal(turned.objects.GuessLabel.text, before.objects.GuessLabel.text);
    assert.deepEqual(turned.round, before.round);
    await game.tapAll(['Key_0', 'Key_0', 'DeleteButton']);
    assert.equal((await game.dump()).objects.GuessLabel.text, `${before.objects.GuessLabel.text}0`);
    game.assertNoFailures();
    await context.close();
  });
});
