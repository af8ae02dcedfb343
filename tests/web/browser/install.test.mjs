// SPDX-License-Identifier: MIT
// The page as an app: installable by Chrome's criteria, and playable with the network cut after one
// visit, from the service worker's cache.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { GamePage, launch, launchPersistent, phone, site, siteMissing, startServer } from './support.mjs';

const skip = siteMissing();

async function controlled(game) {
  await game.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    // The first visit is not yet under the worker's control until it claims the page.
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

// The files in the worker's cache, by their plain names (game.wasm for game.<hash>.wasm).
function cachedFiles(game) {
  return game.page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1).replace(/\.[0-9a-f]{12}\./, '.')).sort();
  });
}

describe('the installed app', { skip }, () => {
  let server;
  let profile;
  let context;
  before(async () => {
    server = await startServer();
    // Installability is only judged outside incognito: a real profile, thrown away afterwards.
    profile = mkdtempSync(path.join(os.tmpdir(), 'hangman-profile-'));
    context = await launchPersistent(profile);
  });
  after(async () => {
    await context?.close();
    server?.stop();
    if (profile) {
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('Chrome finds nothing missing for installing it', async () => {
    const game = await GamePage.open(context, server.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    // The worker copies what the page loads; the browser fetches the large install icons only to install.
    assert.deepEqual(await cachedFiles(game), ['', 'DejaVuSans-Bold.woff2', 'DejaVuSans.woff2', 'game.js', 'game.wasm',
      'head.js', 'icon-192.png', 'manifest.webmanifest', 'mirror.js', 'page.css', 'page.js']);
    const session = await context.newCDPSession(game.page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, errors, data } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.ok(url.endsWith('manifest.webmanifest'));
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Hangman');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'any', 'the game turns with the screen');
    const purposes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
    assert.deepEqual(purposes, ['192x192 any', '512x512 any', '512x512 maskable']);
    // The icons are the program's drawings at the sizes they claim.
    for (const icon of manifest.icons) {
      const size = await game.page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, icon.src);
      assert.equal(size, icon.sizes);
    }
    // Once fetched, they are kept for offline.
    await game.page.waitForFunction(async () => (await (await caches.open((await caches.keys())[0])).keys())
      .filter((request) => /512\.[0-9a-f]{12}\.png$/.test(request.url)).length === 2);
    game.assertNoFailures();
    await game.page.close();
  });

  test('its manifest shows it: screenshots upright and sideways, the four rounds, both languages', async () => {
    const game = await GamePage.open(context, server.url);
    const session = await context.newCDPSession(game.page);
    const { data } = await session.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    // Each picture at the size it claims, in the form the install sheet takes.
    const sizeOf = (src) => game.page.evaluate(async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const drawing = canvas.getContext('2d');
      drawing.drawImage(image, 0, 0);
      const pixels = drawing.getImageData(0, 0, canvas.width, canvas.height).data;
      let opaque = true;
      for (let i = 3; i < pixels.length; i += 4) {
        opaque &&= pixels[i] === 255;
      }
      return { size: `${image.naturalWidth}x${image.naturalHeight}`, opaque };
    }, src);
    assert.deepEqual(manifest.screenshots.map((shot) => shot.form_factor).sort(), ['narrow', 'wide']);
    for (const shot of manifest.screenshots) {
      const [width, height] = shot.sizes.split('x').map(Number);
      assert.equal((await sizeOf(shot.src)).size, shot.sizes);
      assert.equal(width > height, shot.form_factor === 'wide', shot.src);
      assert.ok(shot.label, `${shot.src} has a label`);
    }
    // A shortcut to each round, in the app's own folder.
    const scenes = manifest.shortcuts.map((shortcut) => new URL(shortcut.url, server.url));
    assert.deepEqual(scenes.map((url) => url.searchParams.get('scene')), ['1', '2', '3', '4']);
    assert.ok(scenes.every((url) => url.pathname === new URL(server.url).pathname));
    await game.goto(scenes[2].href);
    assert.equal((await game.dump()).scene, 3);
    // The description in English and Hungarian.
    assert.ok(manifest.description && manifest.description_localized.hu);
    assert.notEqual(manifest.description_localized.hu, manifest.description);
    // iOS takes the 180 px touch icon, and shows transparent corners black.
    const touch = await game.page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href);
    assert.deepEqual(await sizeOf(touch), { size: '180x180', opaque: true });
    game.assertNoFailures();
    await game.page.close();
  });

  test('after one visit it reloads and plays with the network cut', async () => {
    const game = await GamePage.open(context, `${server.url}?seed=4&scene=1`);
    await controlled(game);
    await context.setOffline(true);
    try {
      await game.page.reload();
      await game.ready();
      assert.equal((await game.dump()).round.answer, 'soap');
      await game.tapAll(['Key_s', 'SubmitButton']);
      const dump = await game.dump();
      assert.equal(dump.round.gameWinner, 1);
      assert.equal(dump.objects.HangmanLetter0.text, 'S');
      assert.ok(await game.page.evaluate(() => document.fonts.check('bold 16px HangmanSans')), 'the fonts came from the cache');
      await game.assertDrawn('offline', ['HangmanLetter0', 'TitleLabel']);
      // Another query is the same page, also offline.
      await game.goto(`${server.url}?seed=5&scene=3`);
      assert.equal((await game.dump()).scene, 3);
      // The install icons fetched on the last visit.
      const icons = readdirSync(site).filter((name) => /^icon-.*512\.[0-9a-f]{12}\.png$/.test(name));
      assert.deepEqual(await game.page.evaluate((names) => Promise.all(names.map((name) => fetch(name)
        .then((response) => response.arrayBuffer()).then((bytes) => bytes.byteLength))), icons), icons.map((name) => statSync(path.join(site, name)).size));
    } finally {
      await context.setOffline(false);
    }
    game.assertNoFailures();
  });
});

describe('a first visit', { skip }, () => {
  test('asks the server for each file once, the page again only to revalidate it, and for no install icon', async () => {
    const work = mkdtempSync(path.join(os.tmpdir(), 'hangman-first-visit-'));
    const account = path.join(work, 'sent');
    writeFileSync(account, '');
    const own = await startServer(site, { HANGMAN_SERVE_ACCOUNT: account });
    const browser = await launch();
    try {
      const game = await GamePage.open(await browser.newContext(phone), own.url);
      await controlled(game);
      await game.page.waitForLoadState('networkidle');
      const asked = readFileSync(account, 'utf8').split('\n').filter(Boolean)
        .map((line) => line.split(' ').slice(0, 2).join(' ').replace(/\.[0-9a-f]{12}\./, '.').replace(/\?build=\w+/, '?build=...'))
        .sort();
      assert.deepEqual(asked, ['/ 200', '/ 304', '/DejaVuSans-Bold.woff2 200', '/DejaVuSans.woff2 200',
        '/first-frame-390x844@3.js 200', '/game.js 200', '/game.wasm 200', '/head.js 200', '/icon-192.png 200',
        '/manifest.webmanifest 200', '/mirror.js 200', '/page.css 200', '/page.js 200', '/sw.js?build=... 200']);
      game.assertNoFailures();
    } finally {
      await browser.close();
      own.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });
});
