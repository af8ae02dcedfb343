#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the landed program that the benchmarks compare against (the commit in bench/baseline.rev, or
# the one given) from its own sources, once, and prints the folder that holds its build/ (and with
# --web its build-web/site/). Usage: bash bench/baseline.sh [--web] [commit]
set -euo pipefail
cd "$(dirname "$0")/.."

web=0
if [[ ${1:-} == --web ]]; then web=1; shift; fi
rev=$(git rev-parse --verify "${1:-$(cat bench/baseline.rev)}^{commit}")
dir="$PWD/build-baseline/$rev"

if [[ ! -f $dir/.unpacked ]]; then
  rm -rf "$dir"
  mkdir -p "$dir"
  git archive "$rev" | tar -x -C "$dir"
  touch "$dir/.unpacked"
fi
echo "hangman: building the baseline $rev" >&2
(cd "$dir" && HANGMAN_BENCH=1 bash scripts/setup.sh) >&2
if ((web)); then
  (cd "$dir" && bash scripts/web.sh --build) >&2
fi
echo "$dir"
