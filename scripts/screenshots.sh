#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes the README's screenshots with the program itself: each script in docs/shots drives the
# window under SDL's dummy video driver, and --screenshot writes the canvas after it. A script may
# name its seed ("# seed: N", else 11) and further options ("# args: ...", such as the canvas's
# shape: --canvas-width 779 for a phone held sideways, --canvas-height 780 for a tall one) in its
# first lines; a NAME.state.json beside it is the saved state it starts from (a copy, so that it stays
# as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for script in docs/shots/*.txt; do
  name=$(basename "$script" .txt)
  seed=$(sed -n 's/^# seed: \([0-9]*\)$/\1/p' "$script" | head -1)
  read -r -a args <<<"$(sed -n 's/^# args: //p' "$script" | head -1)"
  state="${script%.txt}.state.json"
  if [[ -f "$state" ]]; then
    kept=$(mktemp)
    cp "$state" "$kept"
    args+=(--state "$kept")
  fi
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/hangman --seed "${seed:-11}" "${args[@]}" --script "$script" \
    --screenshot "docs/screenshots/$name.png" >/dev/null
  if [[ -f "$state" ]]; then rm -f "$kept"; fi
  echo "docs/screenshots/$name.png"
done
