// SPDX-License-Identifier: MIT
// The house ads on the page: the banner, and the hint bought with a rewarded ad, with real taps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, describeOnPhone, phone } from './support.mjs';

describeOnPhone('ads on a phone', (suite) => {
  test('the banner shows at the top once it has loaded', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=11&ad-latency=0.2`);
    const dump = await game.until((d) => d.objects.BannerAd.visible, 'the banner');
    assert.ok(dump.objects.BannerAd.text.length > 0);
    assert.equal(dump.ads.bannerRequests, 1);
    await game.assertDrawn('banner', ['BannerAd', 'TitleLabel']);
    game.assertNoFailures();
    await context.close();
  });

  test('the hint through a rewarded ad, from the menu, all by taps', async () => {
    const context = await suite.browser.newContext(phone);
    const game = await GamePage.open(context, `${suite.server.url}?seed=11&ad-duration=1`);
    await game.tapAll(['EnglishButton', 'EnglishLetterButton']);
    await game.until((d) => d.scene === 1, 'the English letter round');
    assert.equal((await game.object('HintLabel')).visible, false);
    await game.tap('HintButton');
    const playing = await game.until((d) => d.objects.AdOverlay.visible, 'the rewarded ad');
    assert.match(playing.objects.AdCountdownLabel.text, /\d s/);
    await game.assertDrawn('rewarded-ad', ['AdOverlay', 'AdCountdownLabel']);
    // The countdown runs on the loop, which must not sleep while it counts.
    await game.until((d) => d.ads.rewards === 1, 'the reward', 5000);
    await game.tap('AdCloseButton');
    const after = await game.until((d) => !d.objects.AdOverlay.visible, 'the ad closed');
    assert.equal(after.objects.HintLabel.visible, true);
    assert.ok(after.objects.HintLabel.text.length > 10);
    await game.assertDrawn('hint-revealed', ['HintLabel']);
    game.assertNoFailures();
    await context.close();
  });
});
