#!/usr/bin/env bash
# Remakes the README's screenshots with the program itself: each script in docs/shots drives the
# window under SDL's dummy video driver, and --screenshot writes the canvas after it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
for script in docs/shots/*.txt; do
  name=$(basename "$script" .txt)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/hangman --seed 11 --script "$script" \
    --screenshot "docs/screenshots/$name.png" >/dev/null
  echo "docs/screenshots/$name.png"
done
