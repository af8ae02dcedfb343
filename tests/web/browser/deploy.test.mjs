// SPDX-License-Identifier: MIT
// The site as deploy/nginx.conf and deploy/Caddyfile serve it, from a folder of the server's root: each
// sends what scripts/web-serve.py sends (the build's gzipped copies as they are, the cache headers, the
// security headers), and a phone plays a round through nginx with nothing refused by the content
// security policy. The files are used as they are but for the address, the port and the root.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { gunzipSync } from 'node:zlib';
import { GamePage, launch, phone, root, site, siteMissing, startServer } from './support.mjs';

const servers = { nginx: '/usr/sbin/nginx', caddy: '/usr/bin/caddy' };
const folder = 'games/hangman/';

function missing(name) {
  const why = siteMissing() || (existsSync(servers[name]) ? false : `${servers[name]} is not installed (apt-get install ${name})`);
  if (why && process.env.HANGMAN_REQUIRE_WEB) {
    throw new Error(why);
  }
  return why;
}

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

// The configuration file with its deployment's lines replaced; each must be there exactly once.
function configured(file, replacements) {
  let text = readFileSync(path.join(root, 'deploy', file), 'utf8');
  for (const [from, to] of replacements) {
    assert.equal(text.split(from).length, 2, `deploy/${file} has "${from}" once`);
    text = text.replace(from, to);
  }
  return text;
}

const start = {
  async nginx(work, top, port) {
    const server = configured('nginx.conf', [
      ['listen 80;', `listen 127.0.0.1:${port};`], ['listen [::]:80;', ''], ['root /var/www/hangman;', `root ${top};`]]);
    writeFileSync(path.join(work, 'hangman.conf'), server);
    // What Debian's /etc/nginx/nginx.conf gives a site, in a folder of its own.
    writeFileSync(path.join(work, 'nginx.conf'), `daemon off;
master_process off;
pid ${work}/nginx.pid;
error_log stderr;
events {}
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  gzip on;
  client_body_temp_path ${work}/body;
  proxy_temp_path ${work}/proxy;
  fastcgi_temp_path ${work}/fastcgi;
  uwsgi_temp_path ${work}/uwsgi;
  scgi_temp_path ${work}/scgi;
  include ${work}/hangman.conf;
}
`);
    return spawn(servers.nginx, ['-p', work, '-c', path.join(work, 'nginx.conf'), '-e', 'stderr'], { stdio: ['ignore', 'ignore', 'pipe'] });
  },
  async caddy(work, top, port) {
    const file = configured('Caddyfile', [['hangman.example.org {', `{\n\tadmin off\n}\nhttp://127.0.0.1:${port} {`],
      ['root * /var/www/hangman', `root * ${top}`]]);
    writeFileSync(path.join(work, 'Caddyfile'), file);
    return spawn(servers.caddy, ['run', '--adapter', 'caddyfile', '--config', path.join(work, 'Caddyfile')], {
      stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, HOME: work, XDG_DATA_HOME: work, XDG_CONFIG_HOME: work },
    });
  },
};

// Returns once the server answers; what it says on standard error is kept for a failure.
async function answering(url, child) {
  let said = '';
  child.stderr.on('data', (chunk) => { said = (said + chunk).slice(-4000); });
  child.said = () => said;
  const end = Date.now() + 15000;
  for (;;) {
    if (child.exitCode !== null) {
      throw new Error(`the server ended with status ${child.exitCode}:\n${said}`);
    }
    try {
      await fetch(url);
      return;
    } catch {
      if (Date.now() > end) {
        throw new Error(`nothing answers on ${url}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: { 'Accept-Encoding': 'gzip' } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// The headers a deployment must send as the development server does.
const compared = ['cache-control', 'content-encoding', 'x-content-type-options', 'cross-origin-opener-policy',
  'cross-origin-embedder-policy', 'content-security-policy', 'referrer-policy', 'permissions-policy'];

for (const name of Object.keys(servers)) {
  describe(`the site served by ${name} from /${folder}`, { skip: missing(name) }, () => {
    let work;
    let server;
    let child;
    let reference;
    before(async () => {
      work = mkdtempSync(path.join(os.tmpdir(), `hangman-${name}-`));
      const top = path.join(work, 'www');
      mkdirSync(path.join(top, 'games'), { recursive: true });
      symlinkSync(site, path.join(top, folder.slice(0, -1)));
      writeFileSync(path.join(top, 'index.html'), `<!doctype html><title>Games</title><a href="${folder}">Hangman</a>\n`);
      const port = await freePort();
      child = await start[name](work, top, port);
      server = `http://127.0.0.1:${port}/`;
      await answering(server, child);
      reference = await startServer(top);
    });
    after(() => {
      child?.kill();
      reference?.stop();
      rmSync(work, { recursive: true, force: true });
    });

    test('sends the files and the headers web-serve.py sends', async () => {
      const built = (pattern) => readdirSync(site).find((file) => pattern.test(file));
      for (const file of ['', built(/^game\.\w+\.wasm$/), built(/^head\.\w+\.js$/), built(/^DejaVuSans\.\w+\.woff2$/),
        built(/^icon-192\.\w+\.png$/), 'manifest.webmanifest', 'sw.js']) {
        const [sent, expected] = await Promise.all([get(`${server}${folder}${file}`), get(`${reference.url}${folder}${file}`)]);
        assert.equal(sent.status, 200, file);
        for (const header of compared) {
          assert.equal(sent.headers[header], expected.headers[header], `${header} of ${file || 'the page'}`);
        }
        assert.deepEqual(sent.body, expected.body, `${file || 'the page'}: the build's own copy`);
        if (/\.(wasm|webmanifest)$/.test(file)) {
          assert.equal(sent.headers['content-type'], expected.headers['content-type'], `the type of ${file}`);
        }
      }
      // A file of an upload under way, named after its content but not there yet: a failure no cache keeps.
      for (const file of ['game.0123456789ab.wasm', 'missing.html']) {
        const [sent, expected] = await Promise.all([get(`${server}${folder}${file}`), get(`${reference.url}${folder}${file}`)]);
        assert.equal(sent.status, 404, file);
        assert.equal(sent.headers['cache-control'], 'no-store', file);
        assert.equal(sent.headers['cache-control'], expected.headers['cache-control'], file);
      }
    });

    if (name === 'nginx') {
      test('a phone plays a round through it with nothing refused', async () => {
        const browser = await launch();
        try {
          const context = await browser.newContext(phone);
          const game = await GamePage.open(context, `${server}${folder}`);
          assert.ok(await game.page.evaluate(() => performance.getEntriesByName('hangman-prebuilt-frame').length > 0),
                    'the recorded first frame was painted');
          const menuVersion = (await game.object('StatsVersion')).text;
          await game.tap('EnglishButton');
          await game.tap('EnglishLetterButton');
          await game.until((dump) => dump.scene === 1, 'the English letter round');
          const { answer } = (await game.dump()).round;
          for (const letter of new Set(answer)) {
            await game.tapAll(letter === letter.toLowerCase() ? [`Key_${letter}`, 'SubmitButton']
                                                              : ['ShiftButton', `Key_${letter}`, 'SubmitButton']);
          }
          const won = await game.until((dump) => dump.objects.ResultLabel.visible, 'the result');
          assert.equal(won.round.gameLost, false);
          await game.page.evaluate(() => navigator.serviceWorker.ready);
          const stats = await game.stats();
          assert.equal(stats.policyViolations, 0, 'the policy refused nothing');
          // The version, as the desktop program says it, for a bug report; the menu's statistics card shows it.
          assert.equal(stats.version, process.env.HANGMAN_VERSION || stats.version);
          assert.equal(menuVersion, `Hangman ${stats.version}`);
          // The app is the same app in any folder, and never the origin's root.
          const session = await context.newCDPSession(game.page);
          const { appId } = await session.send('Page.getAppId');
          const manifest = JSON.parse(readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
          assert.equal(appId, new URL(manifest.id, server).href);
          assert.notEqual(appId, server);
          game.assertNoFailures();
        } finally {
          await browser.close();
        }
      });
    }
  });
}
