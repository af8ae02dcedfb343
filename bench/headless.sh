#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Scripted rounds with a dump each, headless: this tree's program against the landed one (the commit in
# bench/baseline.rev, built by bench/baseline.sh), side by side in one run. Two measures, each run by
# turns: the real program over one script of many rounds (each a few guesses, a dump, back to the menu
# and into a new round), whose outputs must be byte for byte the same; and bench_logic's whole scripted
# round (a new session, its round, a dump) and a dump alone.
# Usage: bash bench/headless.sh [runs] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
rounds=${2:-400}

if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y libbenchmark-dev >/dev/null
fi
landed=$(bash bench/baseline.sh)/build
HANGMAN_BENCH=1 bash scripts/setup.sh >/dev/null
ours=build

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < rounds; i++)); do
  printf 'key e\nkey Enter\nkey a\nkey Enter\nkey s\nkey Enter\ndump\nkey Escape\nframes 1\n'
  printf 'press EnglishButton\npress EnglishLetterButton\nframes 1\n'
done >"$work/rounds.txt"
args=(--headless --seed 4 --scene 1 --script "$work/rounds.txt")
"$landed/hangman" "${args[@]}" >"$work/landed.out"
"$ours/hangman" "${args[@]}" >"$work/ours.out"
if ! cmp -s "$work/landed.out" "$work/ours.out"; then
  echo "hangman: the two programs wrote different dumps for the same script" >&2
  exit 1
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
wall_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
logic_us() { # the median of a bench_logic benchmark, in microseconds
  "$1" --benchmark_filter="^$2\$" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2_median\"" '$1 == name {
      unit = $5; gsub(/"/, "", unit); t = $3
      print (unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : t) }'
}

declare -A samples
for ((i = 0; i < runs; i++)); do
  for who in landed ours; do
    dir=${!who}
    samples[$who.program]+="$(wall_us "$dir/hangman" "${args[@]}") "
    samples[$who.round]+="$(logic_us "$dir/bench/bench_logic" AFullScriptedRound) "
    samples[$who.dump]+="$(logic_us "$dir/bench/bench_logic" ADump) "
  done
done
figure() { tr ' ' '\n' <<<"${samples[$1]}" | grep . | median; }

dumps=$(grep -c '"frame"' "$work/ours.out")
echo "side by side, medians of $runs runs by turns (landed $(cut -c1-10 bench/baseline.rev)):"
awk -v l="$(figure landed.program)" -v o="$(figure ours.program)" -v n="$rounds" -v d="$dumps" 'BEGIN {
  printf "  the program, %d scripted rounds with a dump each (%d dumps, byte-identical): landed %.1f ms, this %.1f ms: %.1f and %.1f us a round, %.2f times faster\n", n, d, l / 1000, o / 1000, l / n, o / n, l / o }'
awk -v l="$(figure landed.round)" -v o="$(figure ours.round)" 'BEGIN {
  printf "  bench_logic AFullScriptedRound (a new session, a won round, a dump): landed %.1f us, this %.1f us, %.2f times faster\n", l, o, l / o }'
awk -v l="$(figure landed.dump)" -v o="$(figure ours.dump)" 'BEGIN {
  printf "  bench_logic ADump (a round scene): landed %.1f us, this %.1f us, %.2f times faster\n", l, o, l / o }'
