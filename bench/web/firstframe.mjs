// SPDX-License-Identifier: MIT
// How soon the game draws its first frame on a first visit, in each browser engine, against the floor page
// and the landed game, side by side: cold visits of each page in turn (a fresh profile each), from
// navigation start.
//   node bench/web/firstframe.mjs URL_OF_BENCH_ROOT [RUNS] [ENGINES]
// The bench root holds game/ (this build), landed/ (the landed program's, when built) and floor/.
// ENGINES is a comma-separated list (chromium,firefox,webkit by default).
import { engineMissing, engines } from '../../tests/web/browser/engines/engines.mjs';

const [root, runsText = '9', engineList = 'chromium,firefox,webkit'] = process.argv.slice(2);
const runs = Number(runsText);
const pages = ['game', 'landed', 'floor'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The page's own marks, once its first frame is drawn: a game page marks the first frame it draws
// (`hangman-first-frame`, or `hangman-prebuilt-frame` when one is painted before the module runs), and
// the floor page keeps its time on the window.
function firstFrame() {
  return new Promise((resolve, reject) => {
    const end = performance.now() + 20000;
    const mark = (name) => {
      const entry = performance.getEntriesByName(name)[0];
      return entry ? entry.startTime : null;
    };
    const poll = () => {
      const floor = window.floorFirstFrameMs;
      const live = mark('hangman-first-frame');
      if (floor !== undefined || (live !== null && window.hangman)) {
        const prebuilt = mark('hangman-prebuilt-frame');
        resolve({ first: floor !== undefined ? floor : prebuilt !== null ? prebuilt : live, live: floor !== undefined ? floor : live,
                  start: mark('hangman-start') });
      } else if (performance.now() > end) {
        reject(new Error('no first frame in 20 s'));
      } else {
        setTimeout(poll, 5);
      }
    };
    poll();
  });
}

async function visit(browser, kind) {
  const page = await browser.newPage();
  try {
    await page.goto(`${root}${kind}/`);
    return await page.evaluate(firstFrame);
  } finally {
    await page.close();
  }
}

const ms = (value) => (value === undefined ? '' : `${value.toFixed(1)} ms`);
const landedHere = await fetch(`${root}landed/`).then((response) => response.ok, () => false);
const rows = [];
for (const name of engineList.split(',')) {
  const why = engineMissing(name);
  if (why) {
    console.log(`${name}: skipped (${why})`);
    continue;
  }
  const browser = await engines[name].launch();
  const results = { game: [], landed: [], floor: [] };
  try {
    for (let i = 0; i < runs; ++i) {
      for (const kind of pages) {
        if (kind !== 'landed' || landedHere) {
          results[kind].push(await visit(browser, kind));
        }
      }
    }
  } finally {
    await browser.close();
  }
  const of = (kind, field) => (results[kind].length ? median(results[kind].map((r) => r[field])) : undefined);
  const startToLive = (kind) => (results[kind].length ? median(results[kind].map((r) => r.live - r.start)) : undefined);
  rows.push({ name, game: of('game', 'first'), gameLive: of('game', 'live'), landed: of('landed', 'first'),
              floor: of('floor', 'first'), gameStart: startToLive('game'), landedStart: startToLive('landed') });
}

console.log(`\nFirst drawn frame from navigation start, medians of ${runs} cold visits of each page in turn:\n`);
console.log('| engine | game | game, live frame | landed game | floor | game / floor | landed / floor | start to live frame, game | landed |');
console.log('|---|---|---|---|---|---|---|---|---|');
for (const row of rows) {
  const ratio = (value) => (value === undefined ? '' : (value / row.floor).toFixed(2));
  console.log(`| ${row.name} | ${ms(row.game)} | ${ms(row.gameLive)} | ${ms(row.landed)} | ${ms(row.floor)} | ${ratio(row.game)} | `
              + `${ratio(row.landed)} | ${ms(row.gameStart)} | ${ms(row.landedStart)} |`);
}
