#!/usr/bin/env bash
# Sets up, builds and starts the game in its window. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
exec ./build/hangman "$@"
