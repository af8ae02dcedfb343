// SPDX-License-Identifier: MIT
// A new build deployed over an installed page, as a plain static host serves it: python's http.server
// sends no Cache-Control and answers "not modified" by file date, so the browser's HTTP cache and old
// dates are in play. The new build must show within two visits, no visit may fail, and offline play
// afterwards is the new build's. A file that the HTTP cache kept cut short is fetched again for the
// offline copy. And a module that does not download says so, and plays once it does.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { GamePage, describeOnPhone, launchPersistent, phone, root, site, siteMissing, startServer } from './support.mjs';

const skip = siteMissing();
const siteFiles = path.join(site, '..', 'site-files');
const cmake = process.env.HANGMAN_CMAKE || 'cmake';

// Build B: the same game with a visible change in the page's texts (the notice's last line), a change
// in the page's script, and one in the module (a custom section), named and listed again as the build
// names them.
function makeBuildB(into) {
  const files = path.join(into, 'files');
  cpSync(siteFiles, files, { recursive: true });
  const pageTexts = path.join(files, 'page-texts.json');
  const texts = JSON.parse(readFileSync(pageTexts, 'utf8'));
  assert.equal(texts.texts.en.dismiss, 'Tap to dismiss');
  texts.texts.en.dismiss = 'Tap to close: build B';
  writeFileSync(pageTexts, JSON.stringify(texts));
  const pageScript = path.join(files, 'page.js');
  writeFileSync(pageScript, `${readFileSync(pageScript, 'utf8')}\n// build B\n`);
  const name = Buffer.from('build');
  const payload = Buffer.from('B');
  writeFileSync(path.join(files, 'game.wasm'), Buffer.concat([readFileSync(path.join(files, 'game.wasm')),
    Buffer.from([0, 1 + name.length + payload.length, name.length]), name, payload]));
  const out = path.join(into, 'site');
  execFileSync(cmake, [`-DFROM=${files}`, `-DTO=${out}`, `-DTEMPLATE=${path.join(root, 'src/web/site/sw.js.in')}`,
    '-P', path.join(root, 'src/web/SiteNames.cmake')]);
  return out;
}

// Copies a build into the served folder, its files dated `daysAgo` days back.
function deploy(build, folder, daysAgo) {
  const when = new Date(Date.now() - daysAgo * 24 * 3600 * 1000);
  for (const file of readdirSync(build)) {
    cpSync(path.join(build, file), path.join(folder, file));
    utimesSync(path.join(folder, file), when, when);
  }
}

async function staticServer(folder) {
  const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/port (\d+)/);
      if (found) {
        resolve(found[1]);
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended with status ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// The files of the site the page loaded, and the build they must all come from.
async function loadedFiles(game) {
  return game.page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.slice(1))
    .filter((name) => /\.[0-9a-f]{12}\./.test(name)));
}

function buildFiles(build) {
  return readdirSync(build).filter((name) => /\.[0-9a-f]{12}\./.test(name));
}

async function noticeText(game) {
  const notice = game.page.locator('#notice');
  await notice.waitFor({ state: 'visible' });
  return notice.innerText();
}

async function controlled(game) {
  await game.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

describe('a new build over an installed page', { skip }, () => {
  let work;
  let buildB;
  before(() => {
    work = mkdtempSync(path.join(os.tmpdir(), 'hangman-update-'));
    buildB = makeBuildB(path.join(work, 'b'));
  });
  after(() => rmSync(work, { recursive: true, force: true }));

  for (const { name, daysB } of [{ name: 'dated newer than the old', daysB: 0 }, { name: 'dated older than the old', daysB: 2 }]) {
    test(`shows within two visits, never fails, and plays offline afterwards: build B ${name}`, async () => {
      const folder = mkdtempSync(path.join(work, 'www-'));
      deploy(site, folder, 1);
      const server = await staticServer(folder);
      const profile = mkdtempSync(path.join(work, 'profile-'));
      const context = await launchPersistent(profile);
      try {
        const game = await GamePage.open(context, `${server.url}?seed=x`);
        assert.match(await noticeText(game), /Tap to dismiss/);
        await controlled(game);
        // Visited twice more on build A, so that the browser's HTTP cache holds all of it.
        for (let visit = 0; visit < 2; ++visit) {
          await game.page.reload();
          await game.ready();
        }
        const loadedA = await loadedFiles(game);
        assert.ok(loadedA.some((file) => file.endsWith('.wasm')) && loadedA.every((file) => buildFiles(site).includes(file)), loadedA.join());

        deploy(buildB, folder, daysB);
        const cacheB = /CACHE\s*=\s*'([\w-]+)'/.exec(readFileSync(path.join(buildB, 'sw.js'), 'utf8'))[1];
        let shown = false;
        for (let visit = 1; visit <= 2 && !shown; ++visit) {
          await game.page.reload();
          await game.ready();
          const seen = await noticeText(game);
          shown = seen.includes('build B');
          if (!shown) {
            // The first visit after the deployment may still be build A's; by the next, B is active.
            const end = Date.now() + 15000;
            while ((await game.page.evaluate(() => caches.keys())).join() !== cacheB) {
              assert.ok(Date.now() < end, `visit ${visit}: build B did not take over`);
              await game.page.waitForTimeout(100);
            }
          }
        }
        assert.ok(shown, 'build B shows within two visits');
        const loaded = await loadedFiles(game);
        const ofB = new Set(buildFiles(buildB));
        assert.deepEqual(loaded.filter((file) => !ofB.has(file)), [], 'every file is build B\'s');
        assert.deepEqual(await game.page.evaluate(() => caches.keys()), [cacheB], 'only build B\'s cache is left');
        // The worker asks for the page and the manifest with the HTTP cache's copies of build A's: whatever
        // the server answers of those, it keeps build B's.
        const kept = await game.page.evaluate(async (name) => {
          const cache = await caches.open(name);
          return Promise.all(['./', 'manifest.webmanifest'].map(async (url) => {
            const digest = await crypto.subtle.digest('SHA-256', await (await cache.match(url)).arrayBuffer());
            return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
          }));
        }, cacheB);
        assert.deepEqual(kept, ['index.html', 'manifest.webmanifest']
          .map((file) => createHash('sha256').update(readFileSync(path.join(buildB, file))).digest('hex')));

        await context.setOffline(true);
        await game.goto(`${server.url}?seed=x&seed=4&scene=1`);
        assert.match(await noticeText(game), /build B/);
        await game.page.locator('#notice').tap();
        await game.tapAll(['Key_s', 'SubmitButton']);
        assert.equal((await game.dump()).objects.HangmanLetter0.text, 'S');
        game.assertNoFailures();
      } finally {
        await context.close();
        server.stop();
      }
    });
  }
});

describe('a file the HTTP cache kept from a deployment under way', { skip }, () => {
  test('is fetched again from the network, so that the offline copy is whole', async () => {
    const work = mkdtempSync(path.join(os.tmpdir(), 'hangman-partial-'));
    const folder = mkdtempSync(path.join(work, 'www-'));
    deploy(site, folder, 10);
    const font = buildFiles(site).find((file) => file.startsWith('DejaVuSans-Bold.'));
    const whole = readFileSync(path.join(site, font));
    // Dated days back, the cut-short copy stays fresh in the HTTP cache without asking the server.
    const tenDaysAgo = new Date(Date.now() - 10 * 24 * 3600 * 1000);
    writeFileSync(path.join(folder, font), whole.subarray(0, whole.length / 2));
    utimesSync(path.join(folder, font), tenDaysAgo, tenDaysAgo);
    const server = await staticServer(folder);
    const context = await launchPersistent(mkdtempSync(path.join(work, 'profile-')));
    try {
      const probe = await context.newPage();
      await probe.goto(`${server.url}manifest.webmanifest`);
      assert.equal(await probe.evaluate((url) => fetch(url).then((response) => response.arrayBuffer())
        .then((bytes) => bytes.byteLength), font), Math.floor(whole.length / 2));
      await probe.close();
      deploy(site, folder, 10);
      const game = await GamePage.open(context, `${server.url}?seed=4&scene=1`);
      // A worker that checks only the cut-short copy never installs.
      let timer;
      const limit = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error('the worker did not install')), 15000);
      });
      await Promise.race([controlled(game), limit]).finally(() => clearTimeout(timer));
      const kept = await game.page.evaluate(async (name) => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await (await cache.match(name)).arrayBuffer()).byteLength;
      }, font);
      assert.equal(kept, whole.length);
    } finally {
      await context.close();
      server.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });
});

describeOnPhone('a module that does not come', (suite) => {
  test('is said with a way to try again, which then plays', async () => {
    const context = await suite.browser.newContext(phone);
    const page = await context.newPage();
    const game = new GamePage(page);
    await page.route('**/*.wasm', (route) => route.abort('internetdisconnected'));
    await page.goto(suite.server.url);
    const text = await noticeText(game);
    assert.match(text, /could not be loaded/);
    assert.match(text, /try again/);
    // Only the browser's own report of the failed download, nothing uncaught.
    assert.deepEqual(game.failures.filter((failure) => !failure.includes('Failed to load resource')), []);
    await page.unroute('**/*.wasm');
    await page.locator('#notice').tap();
    await game.ready();
    assert.equal(await page.locator('#notice').isVisible(), false);
    assert.equal((await game.dump()).scene, 0);
    await context.close();
  });
});

// A partial upload: the module is missing when the page is first visited. The server's 404 is not kept
// by the browser, the retry asks past its cache, and once the module is there the game plays.
describeOnPhone('a module missing from the server, then uploaded', (suite) => {
  test('says so, and a tap once it is there plays the game', async () => {
    const work = mkdtempSync(path.join(os.tmpdir(), 'hangman-partial-upload-'));
    cpSync(site, work, { recursive: true });
    const wasm = readdirSync(work).find((name) => name.endsWith('.wasm'));
    const held = mkdtempSync(path.join(os.tmpdir(), 'hangman-held-'));
    for (const name of [wasm, `${wasm}.gz`]) {
      cpSync(path.join(work, name), path.join(held, name));
      rmSync(path.join(work, name));
    }
    const server = await startServer(work);
    const context = await suite.browser.newContext(phone);
    try {
      const missing = await fetch(`${server.url}${wasm}`);
      assert.equal(missing.status, 404);
      assert.equal(missing.headers.get('cache-control'), 'no-store');
      const game = new GamePage(await context.newPage());
      await game.page.goto(`${server.url}?seed=4&scene=1`);
      const said = await noticeText(game);
      assert.match(said, /The game could not be loaded\./);
      assert.match(said, /^game\.[0-9a-f]{12}\.wasm: HTTP 404$/m);
      for (const name of [wasm, `${wasm}.gz`]) {
        cpSync(path.join(held, name), path.join(work, name));
      }
      await game.page.locator('#notice').tap();
      await game.ready();
      await game.tapAll(['Key_s', 'SubmitButton']);
      assert.equal((await game.dump()).objects.HangmanLetter0.text, 'S');
    } finally {
      await context.close();
      server.stop();
      rmSync(work, { recursive: true, force: true });
      rmSync(held, { recursive: true, force: true });
    }
  });
});

// A worker of the page's own build that takes over (as after an update made while the page was away):
// the page is that build already, and offers no update.
describe('a worker of the build the page already is', { skip }, () => {
  test('takes over without a notice of a new version', async () => {
    const work = mkdtempSync(path.join(os.tmpdir(), 'hangman-same-build-'));
    const server = await startServer(site);
    const context = await launchPersistent(mkdtempSync(path.join(work, 'profile-')));
    try {
      const game = await GamePage.open(context, `${server.url}?seed=4&scene=1`);
      await controlled(game);
      await game.page.reload();
      await game.ready();
      const build = await game.page.evaluate(() => document.documentElement.dataset.build);
      await game.page.evaluate((own) => navigator.serviceWorker.register(`sw.js?build=${own}&again=1`, { updateViaCache: 'none' }), build);
      await game.page.waitForFunction(() => navigator.serviceWorker.controller.scriptURL.includes('again=1'), null, { timeout: 15000 });
      await game.animationFrames(10);
      assert.equal(await game.page.locator('#notice').isVisible(), false);
      game.assertNoFailures();
    } finally {
      await context.close();
      server.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });
});
