#!/usr/bin/env bash
# Remakes the README's screenshots with the program itself: each script in docs/shots drives the
# window under SDL's dummy video driver, and --screenshot writes the canvas after it. A script may
# name its seed ("# seed: N", else 11) and further options ("# args: ...") in its first lines.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for script in docs/shots/*.txt; do
  name=$(basename "$script" .txt)
  seed=$(sed -n 's/^# seed: \([0-9]*\)$/\1/p' "$script" | head -1)
  read -r -a args <<<"$(sed -n 's/^# args: //p' "$script" | head -1)"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/hangman --seed "${seed:-11}" "${args[@]}" --script "$script" \
    --screenshot "docs/screenshots/$name.png" >/dev/null
  echo "docs/screenshots/$name.png"
done
