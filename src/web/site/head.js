// SPDX-License-Identifier: MIT
'use strict';
// The page's first script, run as its head is read. It says over the page any file the game needs that
// does not come (a tap fetches it again and loads the page again), counts what the site's content security policy refused
// (the page's stats show it), and on a first visit loads the first frame recorded for this screen, for
// the page's script to paint while the module loads: not where the game's first frame would be another
// (a saved game, settings in the address), nor on a screen none was recorded for. The frame is small
// and asked for at once, and the page's script waits for it, so that it is there to paint as soon as
// the fonts are. The table of recorded frames, the storage key and the page's texts in every language
// are the page's own data block.
(function () {
  const data = JSON.parse(document.getElementById('hangman-page-data').textContent);
  const frame = data.firstFrames[`${innerWidth}x${innerHeight}@${window.devicePixelRatio || 1}`];

  // The page's own texts in each of the game's languages, from the catalogs, for the page's script too.
  window.hangmanTexts = data.texts;
  // A reason that goes into a notice as it is, in the first language: "{file} did not load".
  window.hangmanReason = (key, values) => Object.entries(values).reduce(
    (text, [name, value]) => text.split(`{${name}}`).join(String(value)), data.texts.texts[data.texts.languages[0]][key]);

  // Said in every language of the game: the page opens on the menu, which speaks them all. A tap fetches
  // the files that failed again past the browser's cache, which may have kept the failure, then loads
  // the page again.
  const failed = [];
  window.hangmanLoadFailed = (reason, file) => {
    const notice = document.getElementById('notice');
    if (file) {
      failed.push(file);
    }
    if (!notice || notice.dataset.failed) {
      return;
    }
    notice.dataset.failed = '1';
    notice.textContent = '';
    const row = (text, lang) => {
      const line = document.createElement('div');
      line.textContent = text;
      line.lang = lang;
      notice.appendChild(line);
    };
    for (const tag of data.texts.languages) {
      row(data.texts.texts[tag].loadFailed, tag);
    }
    if (reason) {
      row(reason, 'en');
    }
    for (const tag of data.texts.languages) {
      row(data.texts.texts[tag].checkConnection, tag);
    }
    notice.hidden = false;
    notice.addEventListener('click', () => {
      Promise.all(failed.map((again) => fetch(again, { cache: 'reload' }).catch(() => {}))).then(() => location.reload());
    });
  };
  // A recorded frame that does not come (offline, where the worker does not keep them) is not painted,
  // and no failure.
  addEventListener('error', (event) => {
    const source = event.target && event.target.tagName === 'SCRIPT' ? event.target.getAttribute('src') : null;
    if (source && source !== frame) {
      window.hangmanLoadFailed(window.hangmanReason('notLoaded', { file: source }), source);
    }
  }, true);

  window.hangmanPolicyViolations = 0;
  document.addEventListener('securitypolicyviolation', () => { window.hangmanPolicyViolations += 1; });

  let saved;
  try {
    saved = localStorage.getItem(data.storageKey) !== null;
  } catch (error) {
    saved = true; // storage refused: whatever the game makes of that, it is not the recorded frame
  }
  if (frame && !location.search && !saved) {
    document.write(`<script src="${frame}"></script>`);
  }
})();
