// SPDX-License-Identifier: MIT
// What the page's tests share: the site served from this machine, headless Chromium with a phone's
// screen, real taps on the game's objects, and checks of what the screen shows.
import { after, before, describe } from 'node:test';
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const site = process.env.HANGMAN_SITE || path.join(root, 'build-web/site');
export const chromiumPath = process.env.HANGMAN_CHROMIUM || '/usr/bin/chromium';
export const shots = process.env.HANGMAN_SHOTS || '';
// The desktop program's build id, which the page must have.
const buildId = process.env.HANGMAN_BUILD_ID || '';

export function siteMissing() {
  if (existsSync(path.join(site, 'index.html')) && existsSync(chromiumPath)) {
    return false;
  }
  if (process.env.HANGMAN_REQUIRE_WEB) {
    throw new Error(`the site (${site}) or Chromium (${chromiumPath}) is missing: run bash scripts/web.sh --build`);
  }
  return 'the site is not built (bash scripts/web.sh --build) or Chromium is missing';
}

// The site (or another folder) on a free port of 127.0.0.1, for as long as the test file runs; `env`
// for the server's settings (HANGMAN_SERVE_ACCOUNT).
export async function startServer(folder = site, env = {}) {
  const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/web-serve.py'), folder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...env },
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) {
        resolve(found[0]);
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended with status ${code}`)));
  });
  return { url, stop: () => server.kill() };
}

// Chromium refuses to run as root inside its sandbox.
export const chromiumArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

export function launch() {
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
}

export function launchPersistent(profile, options = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, args: chromiumArgs, ...phone, ...options,
  });
}

// The page's test interface, on any page object whose evaluate(fn, arg) runs fn in the page.
export class TestInterface {
  constructor(page) {
    this.page = page;
  }

  command(line) {
    return this.page.evaluate((text) => window.hangman.command(text), line);
  }

  stats() {
    return this.page.evaluate(() => window.hangman.stats());
  }

  async dump() {
    const lines = await this.command('dump');
    return JSON.parse(lines[lines.length - 1]);
  }

  // A page built from other sources than the desktop program fails for that reason alone.
  async assertSameBuild() {
    if (buildId && (await this.stats()).buildId !== buildId) {
      throw new Error('rebuild the web build: `bash scripts/web.sh --build`');
    }
  }

  async object(name) {
    const found = (await this.dump()).objects[name];
    assert.ok(found, `no object ${name}`);
    return found;
  }
}

// One page of the game, with every console error and unhandled failure it reports.
export class GamePage extends TestInterface {
  constructor(page) {
    super(page);
    this.failures = [];
    page.on('console', (message) => {
      if (message.type() === 'error') {
        this.failures.push(`console error: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => this.failures.push(`page error: ${error.message}`));
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage());
    await game.goto(url);
    return game;
  }

  async goto(url) {
    await this.page.goto(url);
    await this.ready();
  }

  async ready() {
    await this.page.waitForFunction(() => window.hangman !== undefined, null, { timeout: 15000 });
    await this.assertSameBuild();
  }

  // A real tap at the middle of the object, once it can be pressed; returns when a frame has taken it.
  async tap(name) {
    await this.until((dump) => dump.objects[name] && dump.objects[name].pressable, `${name} pressable`);
    const [x, y, w, h] = (await this.object(name)).rect;
    const at = await this.page.evaluate(([cx, cy]) => window.hangman.toPage(cx, cy), [x + w / 2, y + h / 2]);
    await this.page.touchscreen.tap(at.x, at.y);
    await this.frameRan();
  }

  // Returns once a frame has run since the call: input that came before it has been taken.
  async frameRan() {
    const now = (await this.stats()).framesRun;
    // A loop that sleeps has no input left to take.
    await this.page.waitForFunction((n) => {
      const stats = window.hangman.stats();
      return stats.asleep || stats.framesRun > n;
    }, now);
  }

  async tapAll(names) {
    for (const name of names) {
      await this.tap(name);
    }
  }

  // Waits until a dump satisfies the check.
  async until(check, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      const dump = await this.dump();
      if (check(dump)) {
        return dump;
      }
      if (Date.now() > end) {
        assert.fail(`waited ${timeout} ms for ${what}`);
      }
      await this.page.waitForTimeout(50);
    }
  }

  // Waits for this many of the browser's animation frames, on each of which a loop that is awake runs
  // a frame: what a sleeping loop must sleep through.
  async animationFrames(count) {
    await this.page.evaluate((n) => new Promise((done) => {
      let left = n;
      const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), count);
  }

  // Waits until the loop sleeps: nothing left to animate, load or count down.
  async settled() {
    await this.page.waitForFunction(() => window.hangman.stats().asleep, null, { timeout: 10000 });
  }

  // The screen, and a summary of its pixels: the whole, and the given objects' rectangles.
  async screenshot(name, objects = []) {
    const png = await this.page.screenshot(shots ? { path: path.join(shots, `${name}.png`) } : {});
    const dump = await this.dump();
    const boxes = [];
    for (const object of objects) {
      const [x, y, w, h] = dump.objects[object].rect;
      const topLeft = await this.page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x, y]);
      const bottomRight = await this.page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x + w, y + h]);
      boxes.push({ object, x: topLeft.x, y: topLeft.y, w: bottomRight.x - topLeft.x, h: bottomRight.y - topLeft.y });
    }
    return this.page.evaluate(async ({ data, boxes: rects, scale }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      // Ink: pixels far from the most common colour of the area (its background).
      function summary(x, y, w, h) {
        const pixels = context.getImageData(Math.round(x), Math.round(y), Math.max(1, Math.round(w)),
                                            Math.max(1, Math.round(h))).data;
        const counts = new Map();
        for (let i = 0; i < pixels.length; i += 4) {
          const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
          counts.set(key, (counts.get(key) || 0) + 1);
        }
        let background = 0;
        let most = -1;
        for (const [key, count] of counts) {
          if (count > most) {
            most = count;
            background = key;
          }
        }
        const br = background >> 16;
        const bg = (background >> 8) & 255;
        const bb = background & 255;
        let ink = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          const distance = Math.abs(pixels[i] - br) + Math.abs(pixels[i + 1] - bg) + Math.abs(pixels[i + 2] - bb);
          if (distance > 150) {
            ink += 1;
          }
        }
        return { colours: counts.size, ink: ink / (pixels.length / 4) };
      }
      const result = { whole: summary(0, 0, image.width, image.height), objects: {} };
      for (const box of rects) {
        result.objects[box.object] = summary(box.x * scale, box.y * scale, box.w * scale, box.h * scale);
      }
      return result;
    }, { data: png.toString('base64'), boxes, scale: phone.deviceScaleFactor });
  }

  // The screen is not blank, and each named label shows ink inside its rectangle.
  async assertDrawn(name, labels) {
    const seen = await this.screenshot(name, labels);
    assert.ok(seen.whole.colours > 50 && seen.whole.ink > 0.01, `${name}: the screen looks blank ${JSON.stringify(seen.whole)}`);
    for (const label of labels) {
      assert.ok(seen.objects[label].ink > 0.01, `${name}: no ink inside ${label} ${JSON.stringify(seen.objects[label])}`);
    }
  }

  assertNoFailures() {
    assert.deepEqual(this.failures, [], 'the page reported errors');
  }
}

// A suite of tests on a phone's screen: a server for the site and a browser, started before its tests
// and stopped after them, shared by them all. Skipped while the site is not built.
export function describeOnPhone(name, tests) {
  describe(name, { skip: siteMissing() }, () => {
    const suite = {};
    before(async () => {
      suite.server = await startServer();
      suite.browser = await launch();
    });
    after(async () => {
      await suite.browser?.close();
      suite.server?.stop();
    });
    tests(suite);
  });
}
