// SPDX-License-Identifier: MIT
// Every language of the build, whatever they are: each is opened from the menu with real taps and its
// letter round won, in its own words, on a phone's screen. The pseudo-language's build runs it too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

describeOnPhone('every language from the menu', (suite) => {
  test('each language opens its panel and its letter round is won', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=4`);
    const menu = await game.dump();
    // A language's button opens its panel, whose letter round button is named after it.
    const languages = Object.keys(menu.objects)
      .filter((name) => name.endsWith('LetterButton'))
      .map((name) => name.slice(0, -'LetterButton'.length));
    assert.ok(languages.length >= 2, `the languages: ${languages}`);
    for (const language of languages) {
      await game.tap(`${language}Button`);
      await game.tap(`${language}LetterButton`);
      const round = await game.until((dump) => dump.round !== undefined, `${language}'s round`);
      const { answer } = round.round;
      for (const letter of new Set(answer)) {
        const keys = letter === letter.toLowerCase() ? [`Key_${letter}`] : ['ShiftButton', `Key_${letter}`];
        await game.tapAll([...keys, 'SubmitButton']);
      }
      const won = await game.until((dump) => dump.objects.ResultLabel.visible, `${language}'s result`);
      assert.equal(won.round.gameLost, false, language);
      assert.equal(won.objects.ResultPanel.mark, 'hit', language);
      await game.tap('ResultMenuButton');
      await game.until((dump) => dump.scene === 0, 'the menu again');
    }
    game.assertNoFailures();
    await context.close();
  });
});
