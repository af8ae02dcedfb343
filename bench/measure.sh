#!/usr/bin/env bash
# Measures the window program against a bare SDL2 program that opens the same window and renderer
# (the floor), both under Xvfb in one run: start to first frame, idle CPU in a round, peak memory,
# and the cost of a frame. Usage: bash bench/measure.sh [runs]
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
bash scripts/setup.sh >/dev/null

display=:93
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
startup_us() { # from the start of the process to its first presented frame, which it reports
  local start frame
  start=$(date +%s%N)
  frame=$(HANGMAN_REPORT_FIRST_FRAME=1 "$@" 2>&1 >/dev/null | awk '/^first-frame/ {print $2}')
  echo $(((frame - start) / 1000))
}
empty=$(mktemp); trap 'kill $xvfb 2>/dev/null || true; rm -f "$empty"' EXIT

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

# Idle: a letter round waiting for input, 10 s after a short settling time.
./build/hangman --mute --scene 1 >/dev/null 2>&1 &
pid=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(ticks $pid); sleep 10; after=$(ticks $pid)
kill $pid; wait $pid 2>/dev/null || true
hz=$(getconf CLK_TCK)
idle=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.2f", t / hz / 10 * 100}')

awk -v runs="$runs" -v g="$game_start" -v f="$floor_start" 'BEGIN {
  printf "start to first frame (median of %d): game %.1f ms, floor %.1f ms, ratio %.2f (target <= 1.5)\n", runs, g / 1000, f / 1000, g / f }'
awk -v g="$game_kb" -v f="$floor_kb" 'BEGIN {
  printf "peak resident memory: game %.1f MB, floor %.1f MB, difference %.1f MB (target <= 15)\n", g / 1024, f / 1024, (g - f) / 1024 }'
printf 'CPU while a round waits for input, 10 s: %s%% of one core (target <= 1)\n' "$idle"
if [[ -x build/bench/bench_frame_cost ]]; then
  SDL_VIDEODRIVER=dummy ./build/bench/bench_frame_cost --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E 'median'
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
