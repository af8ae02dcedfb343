// SPDX-License-Identifier: MIT
// The three browser engines behind one small interface, so that one suite can drive the page in each:
// Chromium through playwright-core, Firefox ESR through puppeteer-core (WebDriver BiDi) and WebKitGTK
// through selenium-webdriver (WebKitWebDriver under a private Xvfb).
//
//   const browser = await engines.firefox.launch();
//   const page = await browser.newPage();     // a fresh profile: no storage, no service worker
//   await page.goto(url);
//   await page.evaluate((a) => a + 1, 1);     // a function and one JSON argument
//   await page.clickAt(x, y);                 // a real mouse press and release, in CSS pixels
//   await page.screenshot();                  // the viewport as PNG bytes
//   await page.failures();                    // console errors and uncaught errors so far
//   await page.close(); await browser.close();
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { chromiumArgs, chromiumPath } from '../support.mjs';

const phoneSize = { width: 390, height: 844 };

// The first-class errors a page can report, as each driver words them.
function failureOf(type, text) {
  return type === 'error' ? `console error: ${text}` : null;
}

// A page of playwright-core or puppeteer-core, which share these calls, behind the suite's interface.
function drivenPage(page, context) {
  const failures = [];
  page.on('console', (message) => {
    const failure = failureOf(message.type(), message.text());
    if (failure) {
      failures.push(failure);
    }
  });
  page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
  return {
    goto: async (url) => { await page.goto(url); },
    reload: async () => { await page.reload(); },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    clickAt: (x, y) => page.mouse.click(x, y),
    screenshot: async () => Buffer.from(await page.screenshot()),
    failures: async () => [...failures],
    close: () => context.close(),
  };
}

// Chromium, as the other suites drive it.
const chromium = {
  binary: chromiumPath,
  module: 'playwright-core',
  limits: {},
  async launch() {
    const { chromium: driver } = await import('playwright-core');
    const browser = await driver.launch({ executablePath: chromiumPath, args: chromiumArgs });
    return {
      async newPage() {
        const context = await browser.newContext({ viewport: phoneSize, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
        return drivenPage(await context.newPage(), context);
      },
      close: () => browser.close(),
    };
  },
};

// Firefox ESR over WebDriver BiDi. Without a sound device its AudioContext stays suspended, and the game
// plays silently.
const firefox = {
  binary: process.env.HANGMAN_FIREFOX || '/usr/bin/firefox-esr',
  module: 'puppeteer-core',
  limits: {},
  async launch() {
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: this.binary, headless: true });
    return {
      async newPage() {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ ...phoneSize, deviceScaleFactor: 3 });
        return drivenPage(page, context);
      },
      close: () => browser.close(),
    };
  },
};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A helper process in its own process group, so that what it starts goes with it, and that goes
// with this process however it ends.
function startProcess(file, args, options) {
  const child = spawn(file, args, { detached: true, ...options });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const kill = () => {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      // Already gone.
    }
  };
  process.on('exit', kill);
  return {
    child,
    async stop() {
      process.off('exit', kill);
      if (child.exitCode === null && child.signalCode === null) {
        kill();
        await exited;
      }
    },
  };
}

// A WebDriver command that does not answer fails by name instead of holding the suite.
function bounded(what, promise, ms = 30000) {
  let timer;
  const timeout = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`WebKitWebDriver did not answer ${what} in ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// An X server on a display it picks itself, reported on its file descriptor 3 once it takes clients.
async function startXvfb() {
  const xvfb = startProcess('/usr/bin/Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                            { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        resolve(`:${text.trim()}`);
      }
    });
    xvfb.child.on('exit', (code) => reject(new Error(`Xvfb ended with status ${code}`)));
  });
  return { display, stop: () => xvfb.stop() };
}

async function waitForDriver(url) {
  const end = Date.now() + 15000;
  for (;;) {
    try {
      const status = await (await fetch(`${url}status`)).json();
      if (status.value && status.value.ready) {
        return;
      }
    } catch {
      // Not listening yet.
    }
    if (Date.now() > end) {
      throw new Error(`WebKitWebDriver did not answer on ${url}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// WebDriver's execute runs a function body: this one runs the given function on its argument and hands
// back its value, or its error, once any promise it returns settles. The function is written into the
// body, which the driver compiles: the page's policy lets no script of the page make code from text.
const asyncRunner = (fn) => `
  const done = arguments[arguments.length - 1];
  Promise.resolve().then(() => (${fn})(arguments[0]))
    .then((value) => done({ value: value === undefined ? null : value }),
          (error) => done({ error: String((error && error.stack) || error) }));`;

// The errors a page reports, recorded by the page itself: classic WebDriver has no console events. Put
// in as soon as each document has loaded, so what fails before that shows only as a page that does not
// start.
function recordFailures() {
  if (window.engineFailures) {
    return;
  }
  window.engineFailures = [];
  window.addEventListener('error', (event) => window.engineFailures.push(`page error: ${event.message}`));
  window.addEventListener('unhandledrejection', (event) => window.engineFailures.push(`page error: ${event.reason}`));
  const error = console.error.bind(console);
  console.error = (...args) => {
    window.engineFailures.push(`console error: ${args.join(' ')}`);
    error(...args);
  };
}

// WebKitGTK: one MiniBrowser a page (a new WebDriver session is a fresh, ephemeral profile), driven by
// WebKitWebDriver on a free port of 127.0.0.1 under an X server of its own.
const webkit = {
  binary: '/usr/bin/WebKitWebDriver',
  browserBinary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  module: 'selenium-webdriver',
  limits: {
    // Seen in CI under load: on a fresh origin whose service worker installs, the automation browser
    // at times never started the page. Offline play is tested in Chromium and Firefox.
    'after one visit it reloads and plays with the server gone':
      'WebKitGTK\'s automation browser does not start a fresh origin with a service worker reliably under load',
  },
  async launch() {
    const { Builder, Origin } = await import('selenium-webdriver');
    const xvfb = await startXvfb();
    let driverProcess;
    try {
      const port = await freePort();
      driverProcess = startProcess(this.binary, [`--port=${port}`, '--host=127.0.0.1'], {
        env: { ...process.env, DISPLAY: xvfb.display }, stdio: ['ignore', 'ignore', 'pipe'],
      });
      // The browser's own complaints (no sound card, no session bus) are kept for a driver that fails.
      let log = '';
      driverProcess.child.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
      const server = `http://127.0.0.1:${port}/`;
      await waitForDriver(server).catch((error) => { throw new Error(`${error.message}\n${log}`); });
      const browserBinary = this.browserBinary;
      const sessions = new Set();
      return {
        async newPage() {
          const driver = await bounded('a new session', new Builder().usingServer(server).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: browserBinary, args: ['--automation'] },
          }).build());
          sessions.add(driver);
          await driver.manage().setTimeouts({ script: 30000, pageLoad: 30000 });
          await driver.manage().window().setRect({ x: 0, y: 0, ...phoneSize });
          const evaluate = async (fn, arg) => {
            const result = await bounded('a script', driver.executeAsyncScript(asyncRunner(fn), arg === undefined ? null : arg), 40000);
            if (result.error) {
              throw new Error(result.error);
            }
            return result.value;
          };
          const loaded = () => evaluate(recordFailures);
          return {
            goto: async (url) => { await bounded('a visit', driver.get(url)); await loaded(); },
            reload: async () => { await bounded('a reload', driver.navigate().refresh()); await loaded(); },
            evaluate,
            clickAt: (x, y) => bounded(`a click at ${Math.round(x)}, ${Math.round(y)}`, driver.actions({ async: true })
              .move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform()),
            screenshot: async () => Buffer.from(await bounded('a screenshot', driver.takeScreenshot()), 'base64'),
            failures: () => evaluate(() => window.engineFailures || []),
            close: async () => {
              sessions.delete(driver);
              await bounded('the end of a session', driver.quit());
            },
          };
        },
        async close() {
          for (const driver of sessions) {
            await bounded('the end of a session', driver.quit()).catch(() => {});
          }
          await driverProcess.stop();
          await xvfb.stop();
        },
      };
    } catch (error) {
      await driverProcess?.stop();
      await xvfb.stop();
      throw error;
    }
  },
};

export const engines = { chromium, firefox, webkit };

// Why an engine cannot run here, or false.
export function engineMissing(name) {
  const engine = engines[name];
  if (!engine) {
    return `no engine named ${name}`;
  }
  const needed = [engine.binary, engine.browserBinary].filter(Boolean).filter((file) => !existsSync(file));
  if (name === 'webkit' && !existsSync('/usr/bin/Xvfb')) {
    needed.push('/usr/bin/Xvfb');
  }
  return needed.length ? `${name} is missing ${needed.join(', ')}` : false;
}
