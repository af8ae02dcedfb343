# SPDX-License-Identifier: MIT
"""Writes the advance widths of the page's two faces as C++ for the characters the game draws: the page
measures its text from them, without asking the browser. A character that a face lacks stops the build.
Usage: FontAdvances.py REGULAR.ttf BOLD.ttf CHARACTERS.txt OUTPUT.cpp"""
import sys

from fontTools.ttLib import TTFont


def code_points(path):
    with open(path, encoding="utf-8") as file:
        return sorted({ord(character) for character in file.read() if character != "\n"})


def advances(path, points):
    font = TTFont(path)
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    units = font["head"].unitsPerEm
    missing = [point for point in points if point not in cmap]
    if missing:
        listed = ", ".join(f"U+{point:04X} {chr(point)}" for point in missing)
        sys.exit(f"FontAdvances.py: {path} has no glyph for {listed}")
    return [(point, metrics[cmap[point]][0] / units) for point in points]


def table(name, rows):
    body = ",\n".join(f"    {{0x{point:04X}, {advance!r}F}}" for point, advance in rows)
    return f"const std::array<FontAdvance, {len(rows)}> {name}{{{{\n{body},\n}}}};\n"


def main():
    regular, bold, characters, output = sys.argv[1:5]
    points = code_points(characters)
    text = (
        "// Made by FontAdvances.py from the page's fonts; not to be edited.\n"
        '#include "web/FontAdvances.hpp"\n\n#include <array>\n\nnamespace hangman::web {\n\nnamespace {\n\n'
        + table("kRegular", advances(regular, points))
        + "\n"
        + table("kBold", advances(bold, points))
        + "\n} // namespace\n\n"
        "std::span<const FontAdvance> FontAdvances(view::FontWeight weight) {\n"
        "    if (weight == view::FontWeight::Bold) {\n        return kBold;\n    }\n    return kRegular;\n}\n\n"
        "} // namespace hangman::web\n"
    )
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


main()
