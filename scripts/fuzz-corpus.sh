#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the script runner for a while (FUZZ_SECONDS, default 300) on this machine's corpus, then
# folds what it found into the repository's seed corpus, minimised with libFuzzer's -merge=1: the
# smallest set of inputs that covers everything the two corpora cover. Commit tests/fuzz/corpus after.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
fuzzer=./build-fuzz/tests/script_fuzzer
mkdir -p build-fuzz/corpus
"$fuzzer" -merge=1 build-fuzz/corpus tests/fuzz/corpus 2>/dev/null
"$fuzzer" -max_total_time="${FUZZ_SECONDS:-300}" build-fuzz/corpus 2>/dev/null
merged=$(mktemp -d)
trap 'rm -rf "$merged"' EXIT
"$fuzzer" -merge=1 "$merged" tests/fuzz/corpus build-fuzz/corpus 2>/dev/null
rm -f tests/fuzz/corpus/*
cp "$merged"/* tests/fuzz/corpus/
echo "tests/fuzz/corpus: $(find tests/fuzz/corpus -type f | wc -l) inputs, $(du -sh tests/fuzz/corpus | cut -f1)"
