#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and runs every test: the unit, scene and window tests with a short soak; the install
# as a desktop's validators read it; the web page's build compared with the desktop program under node,
# and the page in headless Chromium, Firefox and WebKit, and served by nginx and Caddy; the same with the
# test-only pseudo-language added; the threading tests under ThreadSanitizer; a longer soak under
# AddressSanitizer and UndefinedBehaviorSanitizer (g++), and a shorter one with clang's
# implicit-conversion checks; the script runner under libFuzzer for a bounded time; clang-tidy (the
# benchmarks included); the Debian package, checked by lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
HANGMAN_BENCH=1 EXTRA_PACKAGES="clang clang-tidy libclang-rt-14-dev libbenchmark-dev gettext desktop-file-utils appstream" \
  bash scripts/setup.sh
jobs=${JOBS:-$(nproc)}
say() { echo "hangman: $*" >&2; }

say "building the web page"
# The web page: its WebAssembly build (with the node build of the program that the desktop program is
# compared with), the browsers and the pinned browser-driving packages for its tests: Chromium, Firefox
# ESR, and WebKitGTK's WebDriver with an X server to run under, and the two servers the deployment's
# configurations are for. The tests of the page run in the default preset's ctest below, and fail there
# instead of skipping if any of it is missing.
web_packages="chromium firefox-esr webkit2gtk-driver xvfb xauth nginx caddy"
command -v node >/dev/null || web_packages+=" nodejs"
command -v npm >/dev/null || web_packages+=" npm"
EXTRA_PACKAGES="$web_packages" bash scripts/web.sh --build
# The browser-driving packages need Node.js 20 or newer; Debian 12's own nodejs is 18.
node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 20)); then
  say "Node.js $(node --version) is too old for the web page's tests, which need Node.js 20 or newer" \
      "(Debian 12's nodejs package is 18): install Node.js 20 or newer, for example from NodeSource's" \
      "Debian repository, and run this again"
  exit 1
fi
npm ci --prefix tests/web --no-audit --no-fund
export HANGMAN_REQUIRE_WEB=1 HANGMAN_REQUIRE_TOOLS=1

say "running the tests"
ctest --preset default -j "$jobs"

say "building the game with the pseudo-language and running its tests"
# A third language added as data alone: the whole native suite, the page's build of it compared with
# the desktop program, and every language played on its page.
cmake --preset pseudo >/dev/null
cmake --build --preset pseudo -j "$jobs" >/dev/null
HANGMAN_WEB_DIR=build-web-pseudo HANGMAN_NATIVE_DIR=build-pseudo HANGMAN_WEB_CMAKE_ARGS=-DHANGMAN_PSEUDO_LANGUAGE=ON \
  bash scripts/web.sh --build
ctest --preset pseudo -j "$jobs" -E '^web\.'
ctest --preset pseudo -R '^web\.languages$'

say "building and running the threading tests under ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" >/dev/null
ctest --preset tsan

say "building the soak under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" >/dev/null
./build-asan/tests/soak --seeds "${SOAK_SEEDS:-200}" --steps "${SOAK_STEPS:-2000}"

say "fuzzing the script runner"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null
# A shorter soak under clang's implicit-conversion checks, which g++ does not have.
./build-fuzz/tests/soak --seeds "${CLANG_SOAK_SEEDS:-50}" --steps "${SOAK_STEPS:-2000}"
# The fuzzer works on this machine's own corpus, which keeps what earlier runs found, merged with the
# repository's seed corpus; scripts/fuzz-corpus.sh folds it into the repository's.
fuzzer=./build-fuzz/tests/script_fuzzer
corpus=build-fuzz/corpus
findings=$(mktemp -d)
trap 'rm -rf "$findings"' EXIT
mkdir -p "$corpus"
"$fuzzer" -merge=1 "$corpus" tests/fuzz/corpus >"$findings/merge.log" 2>&1 || { tail -20 "$findings/merge.log"; exit 1; }
# On a finding libFuzzer stops with a non-zero status and prints the input that crashed.
if ! "$fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" >"$findings/fuzz.log" 2>&1; then
  tail -40 "$findings/fuzz.log"
  exit 1
fi
grep -E '^(Done|stat::new_units_added)' "$findings/fuzz.log"

say "running clang-tidy"
run-clang-tidy -quiet -p build -j "$jobs" "$(pwd)/(src|tests|bench)/.*\.cpp$" >/tmp/hangman-tidy.log 2>&1 ||
  { sed 's/\x1b\[[0-9;]*m//g' /tmp/hangman-tidy.log | grep -E 'error:|warning:' | sort -u; exit 1; }
echo "clang-tidy: clean"

say "building the Debian package and checking it with lintian"
bash scripts/deb.sh
