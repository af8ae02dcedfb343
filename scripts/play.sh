#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and starts the game in its window. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "hangman: starting the game (close the window, or Quit in the menu, to end it)" >&2
exec ./build/hangman "$@"
