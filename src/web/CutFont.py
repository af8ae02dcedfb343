# SPDX-License-Identifier: MIT
"""Cuts a font down to the characters listed in a file, as woff2 without hinting, kerning or math tables
(the page draws without kerning) but with its copyright and licence, and stops unless the cut font has a glyph for every one of them.  Usage: CutFont.py FONT.ttf CHARACTERS.txt OUTPUT.woff2"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    source, characters, output = sys.argv[1:4]
    with open(characters, encoding="utf-8") as file:
        points = sorted({ord(character) for character in file.read() if character != "\n"})
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.drop_tables += ["GPOS", "MATH"]
    # The face's names, with its copyright (0) and its licence (13 and 14), which go wherever it goes.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    font = subset.load_font(source, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=points)
    cutter.subset(font)
    partial = output + ".part"
    subset.save_font(font, partial, options)
    kept = TTFont(partial).getBestCmap()
    missing = [point for point in points if point not in kept]
    if missing:
        os.remove(partial)
        listed = ", ".join(f"U+{point:04X} {chr(point)}" for point in missing)
        sys.exit(f"CutFont.py: {source} has no glyph for {listed}")
    os.replace(partial, output)


main()
