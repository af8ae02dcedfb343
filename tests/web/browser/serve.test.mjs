// SPDX-License-Identifier: MIT
// What scripts/web-serve.py sends: the build's own gzipped copy of a file to a client that takes gzip
// (one gzipped here where the build wrote none), the file itself to one that does not; files named after
// their content as never changing, the rest as to be asked again, and a failure as never to be kept.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { gunzipSync } from 'node:zlib';
import { site, siteMissing, startServer } from './support.mjs';

function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

describe('the site as web-serve.py sends it', { skip: siteMissing() }, () => {
  let work;
  let server;
  const wasm = readdirSync(site).find((name) => name.endsWith('.wasm'));
  const font = readdirSync(site).find((name) => name.endsWith('.woff2'));
  before(async () => {
    work = mkdtempSync(path.join(os.tmpdir(), 'hangman-serve-'));
    cpSync(site, work, { recursive: true });
    rmSync(path.join(work, 'manifest.webmanifest.gz'));
    server = await startServer(work);
  });
  after(() => {
    server?.stop();
    rmSync(work, { recursive: true, force: true });
  });

  const file = (name) => readFileSync(path.join(work, name));
  const cases = [
    { what: 'the page, to a client that takes gzip', name: '', file: 'index.html', accept: 'gzip, deflate, br', sent: 'gz', cache: 'no-cache' },
    { what: 'the module, to a client that takes gzip', name: () => wasm, accept: 'gzip', sent: 'gz', cache: 'immutable', type: 'application/wasm' },
    { what: 'the module, to a client that takes no gzip', name: () => wasm, accept: '', sent: 'plain', cache: 'immutable' },
    { what: 'the module, to a client that refuses gzip', name: () => wasm, accept: 'gzip;q=0, br', sent: 'plain' },
    { what: 'a font, which does not compress', name: () => font, accept: 'gzip', sent: 'plain', cache: 'immutable' },
    { what: 'the manifest, with no gzipped copy', name: 'manifest.webmanifest', accept: 'gzip', sent: 'gzipped here', cache: 'no-cache' },
    { what: 'the worker', name: 'sw.js', accept: 'gzip', sent: 'gz', cache: 'no-cache' },
  ];
  for (const { what, name, file: named, accept, sent, cache, type } of cases) {
    test(what, async () => {
      const served = typeof name === 'function' ? name() : name;
      const onDisk = named || served;
      const { headers, body } = await get(`${server.url}${served}`, accept);
      if (sent === 'plain') {
        assert.equal(headers['content-encoding'], undefined);
        assert.deepEqual(body, file(onDisk));
      } else {
        assert.equal(headers['content-encoding'], 'gzip');
        assert.deepEqual(gunzipSync(body), file(onDisk));
        if (sent === 'gz') {
          assert.deepEqual(body, file(`${onDisk}.gz`), 'the build\'s own gzipped copy');
        }
      }
      assert.equal(Number(headers['content-length']), body.length);
      if (cache) {
        assert.match(headers['cache-control'], new RegExp(cache));
      }
      if (type) {
        assert.equal(headers['content-type'], type);
      }
    });
  }

  // What is not there yet, though named as content (an upload under way), is never kept.
  test('a file that is not there, named as content or not: a 404 that no cache keeps', async () => {
    for (const name of ['game.0123456789ab.wasm', 'nothing.html']) {
      const response = await fetch(`${server.url}${name}`);
      assert.equal(response.status, 404, name);
      assert.equal(response.headers.get('cache-control'), 'no-store', name);
    }
  });
});
