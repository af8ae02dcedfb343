"""Writes the advance widths of the page's two faces as C++: the page measures its text from them,
without asking the browser.  Usage: FontAdvances.py REGULAR.ttf BOLD.ttf RANGES OUTPUT.cpp"""
import sys

from fontTools.ttLib import TTFont


def code_points(ranges):
    for part in ranges.split(","):
        first, _, last = part.replace("U+", "").partition("-")
        last = last or first
        yield from range(int(first, 16), int(last, 16) + 1)


def advances(path, points):
    font = TTFont(path)
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    units = font["head"].unitsPerEm
    return [(point, metrics[cmap[point]][0] / units) for point in points if point in cmap]


def table(name, rows):
    body = ",\n".join(f"    {{0x{point:04X}, {advance!r}F}}" for point, advance in rows)
    return f"const std::array<FontAdvance, {len(rows)}> {name}{{{{\n{body},\n}}}};\n"


def main():
    regular, bold, ranges, output = sys.argv[1:5]
    points = sorted(set(code_points(ranges)))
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
