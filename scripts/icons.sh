#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the desktop's icons into data/icons with the program's own drawing (hangman-icons --desktop):
# PNGs from 48 to 512 pixels and the scalable SVG, the PNGs recompressed by zopflipng where it is
# installed. Run it after a change to the icon's drawing (src/view/Icon.cpp) and commit the files; the
# icons test holds them to the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
rm -f data/icons/icon-*.png data/icons/icon.svg
./build/hangman-icons --desktop data/icons
if command -v zopflipng >/dev/null; then
  for icon in data/icons/icon-*.png; do
    zopflipng -y -m "$icon" "$icon" >/dev/null
  done
fi
ls -l data/icons
