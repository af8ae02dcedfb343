#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the window program against a bare SDL2 program that opens the same window and renderer
# (the floor), and against the landed program (bench/baseline.sh builds it), all under Xvfb in one
# run: start to first frame, peak memory, a muted waiting round's wakes a second across all its
# threads and its CPU, a scripted window's whole run, the time from SIGTERM to exit, and the cost of
# a frame. Usage: bash bench/measure.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

need=()
for tool in Xvfb:xvfb /usr/bin/time:time; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || need+=("${tool##*:}")
done
if ((${#need[@]})); then
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y "${need[@]}" libbenchmark-dev >/dev/null
fi
HANGMAN_BENCH=1 bash scripts/setup.sh >/dev/null
baseline=$(bash bench/baseline.sh)/build/hangman

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$displayfile"' EXIT
for ((i = 0; i < 50; i++)); do [[ -s $displayfile ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$displayfile") SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
startup_us() { # from the start of the process to its first presented frame, which it reports
  local start frame
  start=$(date +%s%N)
  frame=$(HANGMAN_REPORT_FIRST_FRAME=1 "$@" 2>&1 >/dev/null | awk '/^first-frame/ {print $2}')
  echo $(((frame - start) / 1000))
}
empty=$(mktemp); scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$empty" "$displayfile" "$scratch"' EXIT

game=(); floor=()
for ((i = 0; i < runs; i++)); do
  floor+=("$(startup_us ./build/bench/bench_floor)")
  game+=("$(startup_us ./build/hangman --mute --script "$empty")")
done
floor_start=$(printf '%s\n' "${floor[@]}" | median)
game_start=$(printf '%s\n' "${game[@]}" | median)

rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
floor_rss=(); game_rss=()
for ((i = 0; i < 3; i++)); do
  floor_rss+=("$(rss ./build/bench/bench_floor)")
  game_rss+=("$(rss ./build/hangman --mute --script "$empty")")
done
floor_kb=$(printf '%s\n' "${floor_rss[@]}" | median)
game_kb=$(printf '%s\n' "${game_rss[@]}" | median)

# Idle: a muted letter round waiting for input, 10 s after a short settling time: the CPU it takes and
# how often its threads wake (voluntary and involuntary context switches of every thread).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'; }
idle() { # program -> "cpu% wakes/s threads"
  "$1" --mute --scene 1 --state "$scratch/idle.json" >/dev/null 2>&1 &
  local pid=$! ticks0 switches0 hz
  sleep 2
  ticks0=$(ticks $pid); switches0=$(switches $pid); sleep 10
  hz=$(getconf CLK_TCK)
  awk -v t=$(($(ticks $pid) - ticks0)) -v w=$(($(switches $pid) - switches0)) -v hz="$hz" \
    -v n="$(ls /proc/$pid/task | wc -l)" 'BEGIN {printf "%.2f %.1f %d\n", t / hz / 10 * 100, w / 10, n}'
  kill $pid; wait $pid 2>/dev/null || true
}
read -r idle game_wakes game_threads < <(idle ./build/hangman)
read -r base_idle base_wakes base_threads < <(idle "$baseline")

# The whole run of a scripted window (start, an empty script, quit) against the floor's, with the
# audio the system offers (no dummy driver: finding the sound system is part of a start).
elapsed_us() { local start; start=$(date +%s%N); env -u SDL_AUDIODRIVER "$@" >/dev/null 2>&1; echo $((($(date +%s%N) - start) / 1000)); }
whole_floor=(); whole_game=(); whole_base=()
for ((i = 0; i < runs; i++)); do
  whole_floor+=("$(elapsed_us ./build/bench/bench_floor)")
  whole_game+=("$(elapsed_us ./build/hangman --mute --script "$empty")")
  whole_base+=("$(elapsed_us "$baseline" --mute --script "$empty")")
done
whole_floor=$(printf '%s\n' "${whole_floor[@]}" | median)
whole_game=$(printf '%s\n' "${whole_game[@]}" | median)
whole_base=$(printf '%s\n' "${whole_base[@]}" | median)

# From SIGTERM to exit, a round waiting for input; the status must be 143.
term_us() {
  "$1" --mute --scene 1 --state "$scratch/term.json" >/dev/null 2>&1 &
  local pid=$! start status=0
  sleep 1.5
  start=$(date +%s%N); kill -TERM $pid; wait $pid || status=$?
  ((status == 143)) || echo "hangman: $1 ended with $status after SIGTERM, not 143" >&2
  echo $((($(date +%s%N) - start) / 1000))
}
term_game=(); term_base=()
for ((i = 0; i < 5; i++)); do
  term_game+=("$(term_us ./build/hangman)")
  term_base+=("$(term_us "$baseline")")
done
term_game=$(printf '%s\n' "${term_game[@]}" | median)
term_base=$(printf '%s\n' "${term_base[@]}" | median)

awk -v runs="$runs" -v g="$game_start" -v f="$floor_start" 'BEGIN {
  printf "start to first frame (median of %d): game %.1f ms, floor %.1f ms, ratio %.2f (target <= 1.5)\n", runs, g / 1000, f / 1000, g / f }'
awk -v g="$game_kb" -v f="$floor_kb" 'BEGIN {
  printf "peak resident memory: game %.1f MB, floor %.1f MB, difference %.1f MB (target <= 15)\n", g / 1024, f / 1024, (g - f) / 1024 }'
printf 'CPU while a muted round waits for input, 10 s: game %s%%, landed %s%% of one core (target <= 1)\n' "$idle" "$base_idle"
printf 'wakes a second of a muted waiting round, all threads: game %s (%s threads), landed %s (%s threads) (target <= 1)\n' \
  "$game_wakes" "$game_threads" "$base_wakes" "$base_threads"
awk -v runs="$runs" -v g="$whole_game" -v b="$whole_base" -v f="$whole_floor" 'BEGIN {
  printf "whole scripted run (median of %d): game %.1f ms (%.2f x floor), landed %.1f ms (%.2f x floor), floor %.1f ms (target <= 1.3)\n",
    runs, g / 1000, g / f, b / 1000, b / f, f / 1000 }'
awk -v g="$term_game" -v b="$term_base" 'BEGIN {
  printf "SIGTERM to exit (median of 5): game %.1f ms, landed %.1f ms\n", g / 1000, b / 1000 }'
frame_cost() { # the frame benchmark of a build folder, its medians
  [[ -x $1/bench/bench_frame_cost ]] || return 0
  SDL_VIDEODRIVER=dummy "$1/bench/bench_frame_cost" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E 'median' | sed "s/^/$2 /"
}
frame_cost build game
frame_cost "$(dirname "$baseline")" landed
if [[ -x build/bench/bench_frame_cost ]]; then
  # Under Xvfb, in one run: a frame whose one label changed against a bare window of the same size
  # showing the whole of itself.
  frames=$(./build/bench/bench_frame_cost --benchmark_filter='FrameWithAChangedLabel|BareWholeWindow' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median')
  echo "$frames"
  echo "$frames" | awk '
    /^FrameWithAChangedLabel_median/ {label = $2}
    /^BareWholeWindow\/Present_median/ {present = $2}
    /^BareWholeWindow\/ClearAndPresent_median/ {cleared = $2}
    END {
      printf "changed-label frame under Xvfb: %.1f us; bare whole-window present %.1f us (ratio %.2f), cleared and presented %.1f us (ratio %.2f); target <= 0.3\n", label, present, label / present, cleared, label / cleared }'
fi
