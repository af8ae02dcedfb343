// SPDX-License-Identifier: MIT
// Records the page's first frame at build time: the page's own module is started under node, as a first
// visit starts it (no saved state, no address parameters), on each screen of the list, and every call it
// makes on its canvas is written down, one script a screen (first-frame-390x844@3.js, which sets
// window.hangmanFirstFrame), with first-frames.json naming the script of each screen. A page loads the
// one for its screen and replays it while the module still loads, and the live frame paints over it.
//   node RecordFirstFrames.mjs GAME_JS GAME_WASM OUT_DIR WIDTHxHEIGHT@RATIO...
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const [gameJs, gameWasm, out, ...screens] = process.argv.slice(2);
if (!out || !screens.length) {
  console.error('usage: node RecordFirstFrames.mjs GAME_JS GAME_WASM OUT_DIR WIDTHxHEIGHT@RATIO...');
  process.exit(2);
}
let script;
let wasm;
try {
  script = new vm.Script(readFileSync(gameJs, 'utf8'), { filename: gameJs });
  wasm = new WebAssembly.Module(readFileSync(gameWasm));
} catch (error) {
  console.error(`RecordFirstFrames: cannot load the module: ${error.message}`);
  process.exit(1);
}

// A canvas context that writes down what is set on it and called on it, in order. Measuring is refused:
// a frame that needs the browser's measure cannot be known before the browser runs.
function recordingContext(calls) {
  const state = {};
  return new Proxy(state, {
    get(target, name) {
      if (name === 'measureText') {
        throw new Error('the first frame measures text the font tables do not know');
      }
      if (name in target) {
        return target[name];
      }
      return (...args) => { calls.push([name, ...args]); };
    },
    set(target, name, value) {
      target[name] = value;
      calls.push(['=', name, value]);
      return true;
    },
  });
}

function record(screen) {
  const found = /^(\d+)x(\d+)@([\d.]+)$/.exec(screen);
  if (!found) {
    throw new Error('a screen is WIDTHxHEIGHT@RATIO, such as 390x844@3');
  }
  const [cssWidth, cssHeight, ratio] = [Number(found[1]), Number(found[2]), Number(found[3])];
  const calls = [];
  const noop = () => {};
  const element = (extra = {}) => ({
    addEventListener: noop, removeEventListener: noop, style: {}, dataset: {},
    getBoundingClientRect: () => ({ left: 0, top: 0, x: 0, y: 0, width: cssWidth, height: cssHeight, right: cssWidth, bottom: cssHeight }),
    ...extra,
  });
  const canvas = element({
    width: 300, height: 150,
    getContext: () => context,
  });
  // Setting the canvas's size starts its drawing again, as a browser's does.
  let context = recordingContext(calls);
  let width = 300;
  let height = 150;
  Object.defineProperty(canvas, 'width', { get: () => width, set: (value) => { width = value; calls.length = 0; } });
  Object.defineProperty(canvas, 'height', { get: () => height, set: (value) => { height = value; calls.length = 0; } });
  const elements = { '#game': canvas, '#mirror': element() };
  const storage = new Map();
  const window = {
    devicePixelRatio: ratio, innerWidth: cssWidth, innerHeight: cssHeight, scrollX: 0, scrollY: 0, pageXOffset: 0, pageYOffset: 0,
    addEventListener: noop, removeEventListener: noop, requestAnimationFrame: noop, setTimeout: () => 0, clearTimeout: noop,
    localStorage: { getItem: (key) => (storage.has(key) ? storage.get(key) : null), setItem: (key, value) => storage.set(key, String(value)), removeItem: (key) => storage.delete(key) },
    performance, console, crypto, TextDecoder, WebAssembly, Math, Date, Promise,
    document: {
      hidden: false, visibilityState: 'visible', body: element(), currentScript: null,
      addEventListener: noop, removeEventListener: noop,
      querySelector: (selector) => elements[selector] || null,
      getElementById: (id) => elements[`#${id}`] || null,
      createElement: () => element({ getContext: () => recordingContext([]) }),
    },
    navigator: { languages: ['en'] },
    location: { href: 'https://localhost/', search: '' },
  };
  window.window = window;
  window.self = window;
  let started;
  window.Module = {
    instantiateWasm(imports, receive) {
      receive(new WebAssembly.Instance(wasm, imports), wasm);
      return {};
    },
    onRuntimeInitialized() {
      started = window.Module.start([]);
    },
    print: noop,
    printErr: (text) => console.error(text),
  };
  script.runInNewContext(window);
  if (!started || started.error || started.problems.length) {
    throw new Error(`the game did not start (${started ? started.error || started.problems.join(', ') : 'no runtime'})`);
  }
  return { cssWidth, cssHeight, ratio, width, height, calls };
}

// A screen whose first frame cannot be known here is left to the live frame; none at all is an error.
// The key of a screen is what the page makes of its own (`${innerWidth}x${innerHeight}@${devicePixelRatio}`).
const files = {};
const frames = [];
for (const screen of screens) {
  try {
    const frame = record(screen);
    const key = `${frame.cssWidth}x${frame.cssHeight}@${frame.ratio}`;
    if (!(key in files)) {
      files[key] = `first-frame-${key}.js`;
      frames.push(frame);
    }
  } catch (error) {
    console.error(`RecordFirstFrames: no first frame for ${screen}: ${error.message}`);
  }
}
if (!frames.length) {
  process.exit(1);
}
// The frames of screens no longer on the list go.
for (const file of readdirSync(out)) {
  if (/^first-frame-.*\.js$/.test(file) && !Object.values(files).includes(file)) {
    rmSync(path.join(out, file));
  }
}
for (const frame of frames) {
  writeFileSync(path.join(out, files[`${frame.cssWidth}x${frame.cssHeight}@${frame.ratio}`]), `window.hangmanFirstFrame = ${JSON.stringify(frame)};\n`);
}
writeFileSync(path.join(out, 'first-frames.json'), `${JSON.stringify(files)}\n`);
