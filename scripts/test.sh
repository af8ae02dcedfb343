#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit, scene and window tests with a short soak; the
# threading tests under ThreadSanitizer; a longer soak under AddressSanitizer and
# UndefinedBehaviorSanitizer; the script runner under libFuzzer for a bounded time; clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA_PACKAGES="clang clang-tidy libclang-rt-14-dev libbenchmark-dev" bash scripts/setup.sh
jobs=$(nproc)
say() { echo "hangman: $*" >&2; }

say "running the tests"
ctest --preset default -j "$jobs"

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
corpus=$(mktemp -d)
findings=$(mktemp -d)
trap 'rm -rf "$corpus" "$findings"' EXIT
cp tests/fuzz/corpus/* "$corpus"
# On a finding libFuzzer stops with a non-zero status and prints the input that crashed.
if ! ./build-fuzz/tests/script_fuzzer -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" >"$findings/fuzz.log" 2>&1; then
  tail -40 "$findings/fuzz.log"
  exit 1
fi
grep -E '^(Done|stat::new_units_added)' "$findings/fuzz.log"

say "running clang-tidy"
run-clang-tidy -quiet -p build -j "$jobs" "$(pwd)/(src|tests|bench)/.*\.cpp$" >/tmp/hangman-tidy.log 2>&1 ||
  { sed 's/\x1b\[[0-9;]*m//g' /tmp/hangman-tidy.log | grep -E 'error:|warning:' | sort -u; exit 1; }
echo "clang-tidy: clean"
