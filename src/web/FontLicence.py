# SPDX-License-Identifier: MIT
"""Writes the licence a font carries (its name records 0, copyright, 13, licence, and 14, where to read
it) as a text file, to be served with the font.  Usage: FontLicence.py FONT.ttf OUTPUT.txt"""
import os
import sys

from fontTools.ttLib import TTFont


def main():
    source, output = sys.argv[1:3]
    names = TTFont(source)["name"]
    parts = [names.getDebugName(number) for number in (0, 13, 14)]
    if not parts[1]:
        sys.exit(f"FontLicence.py: {source} carries no licence")
    partial = output + ".part"
    with open(partial, "w", encoding="utf-8") as file:
        file.write("\n\n".join(part.strip() for part in parts if part) + "\n")
    os.replace(partial, output)


main()
