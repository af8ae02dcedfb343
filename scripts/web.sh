#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the web page into build-web/site/ and serves it on
# http://127.0.0.1:8080/ (PORT=... for another port). With --build it only builds. HANGMAN_WEB_DIR and
# HANGMAN_NATIVE_DIR name other build folders (the page's, and the desktop build that draws its icons and
# lists its characters), HANGMAN_WEB_CMAKE_ARGS more settings for it: the tests build the
# pseudo-language's page so.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
case "${1:-}" in
  --build) serve=0 ;;
  "") ;;
  *) echo "usage: bash scripts/web.sh [--build]" >&2; exit 2 ;;
esac

# The desktop build comes first: it draws the page's icons and lists the characters its fonts keep. The page needs the WebAssembly compiler,
# fontTools with brotli to cut the font down to woff2, the font itself, zopflipng and Pillow to
# recompress the icons (and check their pixels), and terser to minify the scripts.
EXTRA_PACKAGES="emscripten python3-fonttools python3-brotli python3-pil zopfli terser fonts-dejavu-core ${EXTRA_PACKAGES:-}" \
  bash scripts/setup.sh

# Debian's emscripten finds its JavaScript modules here whichever node runs it.
export NODE_PATH=/usr/share/nodejs
say() { echo "hangman: $*" >&2; }
say "building the web page (the first build takes about a minute)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
web=${HANGMAN_WEB_DIR:-build-web}
native=${HANGMAN_NATIVE_DIR:-build}
read -r -a settings <<<"${HANGMAN_WEB_CMAKE_ARGS:-}"
if ! { emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DHANGMAN_ICONS_PROGRAM="$PWD/$native/hangman-icons" \
         -DHANGMAN_CHARACTERS_PROGRAM="$PWD/$native/hangman-characters" \
         -DHANGMAN_PYTHON=/usr/bin/python3 "${settings[@]}" && cmake --build "$web" -j "${JOBS:-$(nproc)}"; } >"$log" 2>&1; then
  tail -60 "$log" >&2
  say "the web build failed"
  exit 1
fi
say "built the site in $web/site/"

if ((serve)); then
  exec /usr/bin/python3 scripts/web-serve.py "$web/site" "${PORT:-8080}"
fi
