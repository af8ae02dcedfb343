// SPDX-License-Identifier: MIT
// One page of the game in any engine (see engines.mjs): its test interface, waits by polling, clicks on
// the game's objects and on the mirror's buttons, and the ink of the screen.
import assert from 'node:assert/strict';
import { inflateSync } from 'node:zlib';
import { TestInterface } from '../support.mjs';


// The pixels of a non-interlaced 8-bit RGB or RGBA PNG, which is what every driver's screenshot is.
export function decodePng(png) {
  assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG', 'a PNG screenshot');
  let offset = 8;
  let header;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.subarray(offset + 4, offset + 8).toString('latin1');
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const { width, height, depth, colour, interlace } = header;
  assert.ok(depth === 8 && (colour === 2 || colour === 6) && interlace === 0, `PNG kind ${JSON.stringify(header)}`);
  const channels = colour === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) {
        add = a;
      } else if (filter === 2) {
        add = b;
      } else if (filter === 3) {
        add = (a + b) >> 1;
      } else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) {
      line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    }
    previous = line;
  }
  return { width, height, rgb };
}

// Ink in a rectangle of the image: the share of pixels far from its most common colour (its background),
// and how many colours it has.
export function ink(image, x, y, w, h) {
  const x0 = Math.max(0, Math.round(x));
  const y0 = Math.max(0, Math.round(y));
  const x1 = Math.min(image.width, Math.max(x0 + 1, Math.round(x + w)));
  const y1 = Math.min(image.height, Math.max(y0 + 1, Math.round(y + h)));
  const counts = new Map();
  const at = (px, py) => (py * image.width + px) * 3;
  for (let py = y0; py < y1; ++py) {
    for (let px = x0; px < x1; ++px) {
      const i = at(px, py);
      const key = (image.rgb[i] << 16) | (image.rgb[i + 1] << 8) | image.rgb[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  }
  const [background] = [...counts].reduce((best, entry) => (entry[1] > best[1] ? entry : best));
  let far = 0;
  for (let py = y0; py < y1; ++py) {
    for (let px = x0; px < x1; ++px) {
      const i = at(px, py);
      const distance = Math.abs(image.rgb[i] - (background >> 16)) + Math.abs(image.rgb[i + 1] - ((background >> 8) & 255)) +
        Math.abs(image.rgb[i + 2] - (background & 255));
      far += distance > 150 ? 1 : 0;
    }
  }
  return { colours: counts.size, ink: far / ((x1 - x0) * (y1 - y0)) };
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Game extends TestInterface {

  static async open(browser, url) {
    const game = new Game(await browser.newPage());
    try {
      await game.goto(url);
    } catch (error) {
      // WebKit's driver allows one session: a page left open would fail every later case.
      await game.close();
      throw error;
    }
    return game;
  }

  async goto(url) {
    await this.page.goto(url);
    await this.ready();
  }

  async reload() {
    await this.page.reload();
    await this.ready();
  }

  async ready() {
    await this.waitFor(() => window.hangman !== undefined, null, 'the game to start', 30000);
    await this.assertSameBuild();
  }

  // Polls the page until the function returns something true, and returns that.
  async waitFor(fn, arg, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.page.evaluate(fn, arg).catch((error) => {
        // A navigation under way replaces the document the function ran in.
        if (Date.now() > end) {
          throw error;
        }
        return false;
      });
      if (value) {
        return value;
      }
      assert.ok(Date.now() <= end, `waited ${timeout} ms for ${what}`);
      await pause(50);
    }
  }

  async until(check, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      const dump = await this.dump();
      if (check(dump)) {
        return dump;
      }
      assert.ok(Date.now() <= end, `waited ${timeout} ms for ${what}`);
      await pause(50);
    }
  }

  // Returns once a frame has run since the call: input that came before it has been taken.
  async frameRan() {
    const now = (await this.stats()).framesRun;
    await this.waitFor((n) => {
      const stats = window.hangman.stats();
      return stats.asleep || stats.framesRun > n;
    }, now, 'a frame');
  }

  // The page's point (CSS pixels) of a point of the game's screen.
  toPage(x, y) {
    return this.page.evaluate(([a, b]) => window.hangman.toPage(a, b), [x, y]);
  }

  // A click at the middle of the game's object as the canvas draws it, once it can be pressed.
  async click(name) {
    await this.until((dump) => dump.objects[name] && dump.objects[name].pressable, `${name} pressable`);
    const [x, y, w, h] = (await this.object(name)).rect;
    const at = await this.toPage(x + w / 2, y + h / 2);
    await this.page.clickAt(at.x, at.y);
    await this.frameRan();
  }

  async clickAll(names) {
    for (const name of names) {
      await this.click(name);
    }
  }

  // A click at the middle of the mirror's button of this accessible name, as a reader of the page
  // finds it: its text, or its label.
  async clickButton(name) {
    const centre = () => this.waitFor((wanted) => {
      const button = [...document.querySelectorAll('#mirror button')].find((element) => !element.hidden &&
        !element.closest('[hidden]') && (element.getAttribute('aria-label') || element.textContent) === wanted);
      const rect = button && button.getBoundingClientRect();
      return rect && rect.width > 0 ? { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 } : null;
    }, name, `the button "${name}"`);
    // A page still placing its mirror (a resize, the fonts) moves the button: click where it stays.
    let box = await centre();
    for (let tries = 0; tries < 20; ++tries) {
      await pause(30);
      const again = await centre();
      if (again.x === box.x && again.y === box.y) {
        break;
      }
      box = again;
    }
    await this.page.clickAt(box.x, box.y);
    await this.frameRan();
  }

  // Waits until the loop sleeps: nothing left to animate, load or count down.
  async settled() {
    await this.waitFor(() => window.hangman.stats().asleep, null, 'the loop to sleep');
  }

  // The screen is not blank, and each named object shows ink inside its rectangle.
  async assertDrawn(what, objects) {
    const image = decodePng(await this.page.screenshot());
    const width = await this.page.evaluate(() => window.innerWidth);
    const scale = image.width / width;
    const whole = ink(image, 0, 0, image.width, image.height);
    assert.ok(whole.colours > 50 && whole.ink > 0.01, `${what}: the screen looks blank ${JSON.stringify(whole)}`);
    const dump = await this.dump();
    for (const object of objects) {
      const [x, y, w, h] = dump.objects[object].rect;
      const from = await this.toPage(x, y);
      const to = await this.toPage(x + w, y + h);
      const seen = ink(image, from.x * scale, from.y * scale, (to.x - from.x) * scale, (to.y - from.y) * scale);
      assert.ok(seen.ink > 0.01, `${what}: no ink inside ${object} ${JSON.stringify(seen)}`);
    }
  }

  // No error, and nothing refused by the site's content security policy (the page counts it).
  async assertNoFailures() {
    assert.deepEqual(await this.page.failures(), [], 'the page reported errors');
    assert.equal(await this.page.evaluate(() => window.hangmanPolicyViolations), 0, 'the policy refused something');
  }

  close() {
    return this.page.close();
  }
}
