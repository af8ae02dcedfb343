// SPDX-License-Identifier: MIT
// The page in each browser engine players use: Chromium, Firefox and WebKit (what every iPhone runs).
// The same cases in each: it loads and draws, the menu and a letter round by the mirror's buttons, a
// binary round and the hint ad by clicks on the canvas, and a reload with the server gone. HANGMAN_ENGINE
// names the engines to run (firefox,webkit; all three when unset).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { site, startServer } from '../support.mjs';
import { engineMissing, engines } from './engines.mjs';
import { Game } from './game.mjs';

function missing(name) {
  const why = !existsSync(path.join(site, 'index.html')) ? `the site is not built (bash scripts/web.sh --build)` : engineMissing(name);
  if (why && process.env.HANGMAN_REQUIRE_WEB) {
    throw new Error(why);
  }
  if (why) {
    // What ctest takes for a skipped test.
    console.log(`SKIPPED: ${why}`);
  }
  return why;
}

// The letters that spell a letter, by the mirror's names: Shift first for a capital.
function namesFor(letter) {
  return letter === letter.toLowerCase() ? [letter, 'Submit'] : ['Shift', `capital ${letter}`, 'Submit'];
}

// Returns once nothing answers on the server's address.
async function serverGone(url) {
  for (;;) {
    try {
      await fetch(url);
    } catch {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A case that hangs fails by name, and the browsers still close.
const caseTimeout = 90000;

const names = (process.env.HANGMAN_ENGINE || Object.keys(engines).join(',')).split(',');

for (const name of names) {
  const engine = engines[name];
  describe(`the page in ${name}`, { skip: missing(name) }, () => {
    let server;
    let browser;
    before(async () => {
      server = await startServer();
      browser = await engine.launch();
    });
    after(async () => {
      await browser?.close();
      server?.stop();
    });

    // A case on a fresh page, closed whatever happens.
    function play(title, query, body) {
      test(title, { timeout: caseTimeout }, async (t) => {
        if (engine.limits[title]) {
          t.skip(engine.limits[title]);
          return;
        }
        const game = await Game.open(browser, `${server.url}?${query}`);
        try {
          await body(game, t);
          await game.assertNoFailures();
        } finally {
          await game.close();
        }
      });
    }

    play('loads, draws the menu and names its buttons', 'seed=4', async (game) => {
      const dump = await game.dump();
      assert.equal(dump.scene, 0);
      await game.settled();
      await game.assertDrawn('menu', ['TitleLabel', 'EnglishButton', 'HungarianButton']);
      const buttons = await game.page.evaluate(() => [...document.querySelectorAll('#mirror button:not([hidden])')]
        .map((button) => button.textContent));
      for (const button of ['English', 'Magyar', 'Sound']) {
        assert.ok(buttons.includes(button), `${button} in ${buttons}`);
      }
    });

    // A first visit, with nothing in the address: the frame recorded at build time for this screen is
    // painted first, and the menu it shows is what the game draws, to the pixel, in this engine, below
    // the banner ad, which comes after the first frame. A browser window of a size the build recorded no
    // frame for (another theme's toolbar) has nothing to compare.
    play('a first visit paints the recorded first frame, and the game draws the same pixels', '', async (game, t) => {
      await game.settled();
      const [, y, , h] = (await game.object('BannerAd')).rect;
      const compared = await game.page.evaluate((bannerBottom) => {
        const live = document.getElementById('game');
        const frame = window.hangmanFirstFrame;
        if (!frame) {
          return { error: `no recorded frame for a ${innerWidth} x ${innerHeight} window at ${devicePixelRatio}` };
        }
        const canvas = document.createElement('canvas');
        canvas.width = frame.width;
        canvas.height = frame.height;
        const context = canvas.getContext('2d');
        for (const [name, ...args] of frame.calls) {
          if (name === '=') {
            context[args[0]] = args[1];
          } else {
            context[name](...args);
          }
        }
        const top = Math.ceil(window.hangman.toPage(0, bannerBottom).y * devicePixelRatio) + 1;
        const recorded = context.getImageData(0, top, canvas.width, canvas.height - top).data;
        const drawn = live.getContext('2d').getImageData(0, top, live.width, live.height - top).data;
        let differing = 0;
        for (let i = 0; i < drawn.length; i += 4) {
          if (drawn[i] !== recorded[i] || drawn[i + 1] !== recorded[i + 1] || drawn[i + 2] !== recorded[i + 2] || drawn[i + 3] !== recorded[i + 3]) {
            ++differing;
          }
        }
        return { painted: performance.getEntriesByName('hangman-prebuilt-frame').length > 0, differing };
      }, y + h);
      if (compared.error) {
        t.skip(compared.error);
        return;
      }
      assert.deepEqual(compared, { painted: true, differing: 0 });
    });

    play('from the menu to a won letter round by the mirror\'s buttons, and the loop sleeps on the result', 'seed=4', async (game) => {
      await game.clickButton('English');
      await game.until((dump) => dump.objects.EnglishPanel.visible, 'the English panel');
      await game.clickButton('Letters');
      await game.until((dump) => dump.scene === 1, 'the English letter round');
      const { answer } = (await game.dump()).round;
      const letters = [...new Set(answer)];
      for (const letter of letters) {
        for (const button of namesFor(letter)) {
          await game.clickButton(button);
        }
      }
      const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
      assert.equal(won.round.gameWinner, letters.length);
      assert.equal(won.round.wrongAnswer, 0);
      assert.match(won.objects.ResultLabel.text, /You win/);
      await game.settled();
      await game.assertDrawn('letter round won', ['ResultLabel', 'TitleLabel']);
    });

    play('a won binary round, each letter clicked as its code on the canvas', 'seed=4&scene=2', async (game) => {
      const { answer } = (await game.dump()).round;
      const letters = [...new Set(answer.toUpperCase())];
      for (const letter of letters) {
        const code = letter.charCodeAt(0).toString(2).padStart(8, '0');
        await game.clickAll([...code].map((digit) => `Key_${digit}`));
        await game.click('SubmitButton');
      }
      const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
      assert.equal(won.round.gameLost, false);
      assert.equal(won.round.wrongAnswer, 0);
      assert.match(won.objects.ResultLabel.text, /You won/);
      await game.assertDrawn('binary round won', ['ResultLabel', 'HelpLabel']);
    });

    play('the hint through a rewarded ad, to its reward', 'seed=11&scene=1&ad-duration=1', async (game) => {
      assert.equal((await game.object('HintLabel')).visible, false);
      await game.click('HintButton');
      const playing = await game.until((dump) => dump.objects.AdOverlay.visible, 'the rewarded ad');
      assert.match(playing.objects.AdCountdownLabel.text, /\d s/);
      await game.assertDrawn('rewarded ad', ['AdOverlay', 'AdCountdownLabel']);
      await game.until((dump) => dump.ads.rewards === 1, 'the reward');
      await game.click('AdCloseButton');
      const closed = await game.until((dump) => !dump.objects.AdOverlay.visible, 'the ad closed');
      assert.equal(closed.objects.HintLabel.visible, true);
      assert.ok(closed.objects.HintLabel.text.length > 10);
      await game.assertDrawn('hint shown', ['HintLabel']);
    });

    // Its own server, which goes away once the service worker has the page.
    test('after one visit it reloads and plays with the server gone', { timeout: caseTimeout }, async (t) => {
      const title = 'after one visit it reloads and plays with the server gone';
      if (engine.limits[title]) {
        t.skip(engine.limits[title]);
        return;
      }
      const own = await startServer();
      let game;
      try {
        // Opened inside the try: a page that never starts must not leave the server keeping node alive.
        game = await Game.open(browser, `${own.url}?seed=4&scene=1`);
        await game.page.evaluate(async () => {
          await navigator.serviceWorker.ready;
          // The first visit is not under the worker's control until it claims the page.
          if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
          }
        });
        own.stop();
        await serverGone(own.url);
        await game.reload();
        assert.equal((await game.dump()).round.answer, 'soap');
        await game.clickAll(['Key_s', 'SubmitButton']);
        const dump = await game.dump();
        assert.equal(dump.round.gameWinner, 1);
        assert.equal(dump.objects.HangmanLetter0.text, 'S');
        assert.ok(await game.page.evaluate(() => document.fonts.check('bold 16px HangmanSans')), 'the fonts came from the cache');
        await game.assertDrawn('offline', ['HangmanLetter0', 'TitleLabel']);
        // Only the browser's own report of the check for a new version, which cannot reach the server.
        assert.deepEqual((await game.page.failures()).filter((failure) => !failure.includes('Failed to load resource')), []);
      } finally {
        own.stop();
        await game?.close();
      }
    });
  });
}
