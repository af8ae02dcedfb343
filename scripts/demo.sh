#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and plays the demo rounds headless, printing every state dump.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "--- English letter round (seed 4) ---"
./build/hangman --headless --seed 4 --scene 1 --script demo/english-round.txt
echo "--- Hungarian letter round (seed 1) ---"
./build/hangman --headless --seed 1 --scene 3 --script demo/hungarian-round.txt
echo "--- English binary round (seed 4) ---"
./build/hangman --headless --seed 4 --scene 2 --script demo/english-binary-round.txt
echo "--- Menu, a rewarded hint and a won round (seed 11) ---"
./build/hangman --headless --seed 11 --script demo/menu-and-hint.txt
