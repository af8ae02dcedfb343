#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the web page against the landed page (bench/baseline.sh) and a floor page (a minimal
# WebAssembly module that draws one canvas frame), side by side in headless Chromium on a phone's
# screen, and prints tables; then the first frame in Chromium, Firefox ESR and WebKitGTK, against the
# floor page and the landed page.
#   bash bench/web.sh [RUNS]   (cold visits of each page; 9 by default)
#   ENGINES=chromium,webkit bash bench/web.sh   (the engines of the first-frame table)
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA_PACKAGES="chromium firefox-esr webkit2gtk-driver xvfb xauth" bash scripts/web.sh --build >/dev/null
[[ -d tests/web/node_modules/playwright-core ]] || npm ci --prefix tests/web --no-audit --no-fund

landed=$(bash bench/baseline.sh --web)

# The pages under one root, served by the same server.
bench=build-web/bench
rm -rf "$bench"
mkdir -p "$bench/floor"
ln -s ../site "$bench/game"
ln -s "$landed/build-web/site" "$bench/landed"
cp bench/web/floor.html "$bench/floor/index.html"
NODE_PATH=/usr/share/nodejs emcc -Os bench/web/floor.c -o "$bench/floor/floor.js" -sENVIRONMENT=web -sFILESYSTEM=0
printf '<!doctype html><title>Bench</title><a href="game/">game</a> <a href="landed/">landed</a> <a href="floor/">floor</a>\n' >"$bench/index.html"

account=$(mktemp)
HANGMAN_SERVE_ACCOUNT="$account" /usr/bin/python3 scripts/web-serve.py "$bench" 0 >"$account.address" &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$account" "$account.address"' EXIT
for _ in $(seq 50); do
  grep -q http "$account.address" 2>/dev/null && break
  sleep 0.1
done
url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$account.address")
HANGMAN_SERVE_ACCOUNT="$account" node bench/web/measure.mjs "$url" "${1:-9}"
node bench/web/mirror.mjs "${url}game/"
node bench/web/firstframe.mjs "$url" "${1:-9}" "${ENGINES:-chromium,firefox,webkit}"
