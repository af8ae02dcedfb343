// SPDX-License-Identifier: MIT
'use strict';
// Starts the game once its runtime and its fonts are ready, shows what went wrong over the game
// (never a blank page), registers the service worker for offline play, and offers the test
// interface as window.hangman.
(function () {
  const notice = document.getElementById('notice');
  const pageTexts = window.hangmanTexts;
  let noticeTimer = 0;

  let noticeTap = null;

  // The languages a notice is in: the scene's, or every language of the game in the menu and before
  // the game runs.
  function noticeLanguages() {
    let tags = null;
    try {
      tags = window.Module && Module.noticeLanguages ? Module.noticeLanguages() : null;
    } catch (error) {
      tags = null; // the module's runtime is not ready
    }
    const known = (tags && tags.length ? tags : pageTexts.languages).filter((tag) => pageTexts.texts[tag]);
    return known.length ? known : pageTexts.languages;
  }

  function pageText(tag, key, values) {
    let text = pageTexts.texts[tag][key] || key;
    for (const [name, value] of Object.entries(values || {})) {
      text = text.split(`{${name}}`).join(value);
    }
    return text;
  }

  // Lines over the bottom of the game: each of the page's own texts (a key of its texts, with the
  // values of its placeholders) in each language, then the details as they came, in English; a tap
  // dismisses them (or does what `tap` offers), and with seconds they go by themselves.
  function showNotice(texts, details, seconds, tap) {
    if (notice.dataset.failed) {
      return;
    }
    notice.textContent = '';
    const languages = noticeLanguages();
    const row = (tag, text, name = 'div') => {
      const line = document.createElement(name);
      line.textContent = text;
      line.lang = tag;
      notice.appendChild(line);
    };
    for (const tag of languages) {
      for (const [key, values] of texts) {
        row(tag, pageText(tag, key, values));
      }
    }
    for (const detail of details) {
      row('en', detail);
    }
    for (const tag of languages) {
      row(tag, pageText(tag, tap ? tap.key : 'dismiss'), 'small');
    }
    notice.hidden = false;
    noticeTap = tap ? tap.run : null;
    clearTimeout(noticeTimer);
    if (seconds) {
      noticeTimer = setTimeout(() => { notice.hidden = true; }, seconds * 1000);
    }
  }
  notice.addEventListener('click', () => {
    notice.hidden = true;
    if (noticeTap) {
      noticeTap();
    }
  });
  const reloadTap = { key: 'reload', run: () => location.reload() };

  // The module is fetched and compiled from here while the runtime's script still loads, and a
  // module that does not come is said at once.
  const wasmFile = 'game.wasm';
  const compiled = typeof WebAssembly !== 'object' ? null : fetch(wasmFile, { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) {
        throw new Error(window.hangmanReason('httpStatus', { file: wasmFile, status: response.status }));
      }
      if (WebAssembly.compileStreaming && response.headers.get('Content-Type') === 'application/wasm') {
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    });
  if (compiled) {
    compiled.catch((error) => window.hangmanLoadFailed(error.message, wasmFile));
  }
  document.getElementById('mirror').addEventListener('contextmenu', (event) => event.preventDefault());

  // The first frame is measured and drawn in the bundled font, so it waits for it, but not forever:
  // a font that does not come is replaced by the browser's own.
  function fontsLoaded() {
    if (!document.fonts || !document.fonts.load) {
      return Promise.resolve();
    }
    const loads = Promise.all([document.fonts.load('16px HangmanSans'), document.fonts.load('bold 16px HangmanSans')]);
    const late = new Promise((resolve) => setTimeout(resolve, 5000));
    return Promise.race([loads, late]).catch(() => {}).then(() => performance.mark('hangman-fonts'));
  }
  const fonts = fontsLoaded();

  // While the module loads, the bundled font gets its first glyphs, so that the first frame's text
  // need not wait for them.
  function warmFont() {
    const context = document.createElement('canvas').getContext('2d');
    for (const weight of ['', 'bold ']) {
      context.font = weight + '40px HangmanSans, "DejaVu Sans", sans-serif';
      context.measureText('Hangman Akasztófa qwertyuiop asdfghjkl zxcvbnm 0123456789 ⇧ ▶ ×');
    }
  }

  // A first visit sees the game's first frame while the module still loads: the calls the game makes on
  // its canvas, recorded at build time from the module itself for this screen (loaded by the page's
  // head where it is that frame to the pixel: no saved game, nothing asked in the address), replayed
  // here. Only on the canvas it was recorded for, and only before the game runs: the live frame always
  // paints over the recorded one.
  function paintRecordedFrame(frame) {
    const canvas = document.getElementById('game');
    const rect = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    if (!frame || window.hangman || frame.cssWidth !== rect.width || frame.cssHeight !== rect.height || frame.ratio !== ratio) {
      return false;
    }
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
    performance.mark('hangman-prebuilt-frame');
    return true;
  }

  // Taps on the recorded frame are kept, and given to the game once it runs.
  const earlyTaps = [];
  function keepEarlyTaps() {
    const mirror = document.getElementById('mirror');
    const keep = (event) => earlyTaps.push([event.clientX, event.clientY]);
    mirror.addEventListener('click', keep);
    return () => {
      mirror.removeEventListener('click', keep);
      for (const [x, y] of earlyTaps.splice(0)) {
        Module.tap(x, y);
      }
    };
  }
  let deliverEarlyTaps = () => {};
  fonts.then(() => {
    if (paintRecordedFrame(window.hangmanFirstFrame)) {
      deliverEarlyTaps = keepEarlyTaps();
    }
  });
  fonts.then(warmFont);

  function start() {
    performance.mark('hangman-start');
    const started = Module.start([...new URLSearchParams(location.search)]);
    performance.mark('hangman-first-frame');
    if (started.error) {
      showNotice([['cannotStart']], [started.error]);
      return;
    }
    if (started.problems.length) {
      showNotice([['address']], started.problems, 15);
    }
    window.hangman = {
      // One script command (press, key or dump); returns the lines it prints, or throws its error.
      command(line) {
        const out = Module.command(String(line));
        if (out.error) {
          throw new Error(out.error);
        }
        return out.lines;
      },
      // With what the site's content security policy refused, counted from the page's first script.
      stats: () => Object.assign(Module.stats(), { policyViolations: window.hangmanPolicyViolations || 0 }),
      // Where a point of the game's canvas (a dump's units) is on the page, in CSS pixels.
      toPage: (x, y) => Module.toPage(Number(x), Number(y)),
    };
    // The game's animations follow the player's setting, and its changes.
    const motion = matchMedia('(prefers-reduced-motion: reduce)');
    Module.setReducedMotion(motion.matches);
    motion.addEventListener('change', (event) => Module.setReducedMotion(event.matches));
    deliverEarlyTaps();
    window.dispatchEvent(new Event('hangmanready'));
    keepBack();
    keepOffline();
  }

  // The phone's back gesture and the browser's back button step back through the game, as Escape
  // does: a card or an ad closes, a round goes to the menu. One history entry of the page's own stays
  // ahead of the one it was opened on; back from the menu with nothing to close leaves the page.
  function keepBack() {
    if (!(history.state && history.state.hangman === 'game')) {
      history.replaceState({ hangman: 'page' }, '');
      history.pushState({ hangman: 'game' }, '');
    }
    window.addEventListener('popstate', () => {
      if (Module.goBack()) {
        history.pushState({ hangman: 'game' }, '');
      } else {
        history.back();
      }
    });
  }

  // Once the game plays, the service worker copies the site for offline play: by then the browser
  // has every file at hand, and the copy costs the network next to nothing.
  // The worker is registered under its build's name: a new name is a new script to the browser,
  // fetched whole, so that no cached copy and no "not modified" from a server comparing file dates keeps
  // an old build. A first visit registers its own page's build; every later visit online reads the
  // deployed worker without any cache for its build. A build that takes over while the game is open is
  // offered, never forced on a round in play.
  function deployedBuild() {
    return fetch('sw.js', { cache: 'no-store' })
      .then((response) => (response.ok ? response.text() : Promise.reject(new Error(`sw.js: HTTP ${response.status}`))))
      .then((text) => {
        const build = /CACHE\s*=\s*'hangman-(\w+)'/.exec(text);
        return build ? build[1] : null;
      });
  }
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext || navigator.onLine === false) {
      return;
    }
    const returning = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.getRegistration()
      .then((registered) => (registered ? deployedBuild() : document.documentElement.dataset.build))
      .then((build) => navigator.serviceWorker.register(build ? `sw.js?build=${build}` : 'sw.js', { updateViaCache: 'none' }))
      // Offline, a page already kept only misses the check for a new version.
      .catch((error) => console.warn((returning ? 'No check for a new version: ' : 'No offline play: ') + error.message));
    if (returning) {
      // Not for the build this page already is (one that came while the worker kept the last).
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        const controller = navigator.serviceWorker.controller;
        const build = controller && new URL(controller.scriptURL).searchParams.get('build');
        if (build && build === document.documentElement.dataset.build) {
          return;
        }
        showNotice([['newVersion']], [], 0, { key: 'update', run: () => location.reload() });
      });
    }
  }

  window.Module = {
    onRuntimeInitialized() {
      performance.mark('hangman-runtime');
      fonts.then(start);
    },
    // The saved state's trouble, by the kind of its page text: the detail fills its placeholder.
    onNotice(kind, detail, line) {
      console.warn(`hangman: ${line}`);
      showNotice([[kind, { where: detail, reason: detail, list: detail }]], [], 15);
    },
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => window.hangmanLoadFailed(error.message, wasmFile));
      return {};
    },
    onGameError(message) { showNotice([['stopped']], [message], 0, reloadTap); },
    onAbort(what) { showNotice([['stopped']], [String(what)], 0, reloadTap); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  if (typeof WebAssembly !== 'object') {
    showNotice([['noWebAssembly']], []);
  }

})();
