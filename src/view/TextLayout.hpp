// SPDX-License-Identifier: MIT
#pragma once

#include "view/Color.hpp"
#include "view/TextMeasure.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace hangman::view {

// A piece of a laid-out line, in one colour, at x pixels from the line's start.
struct TextPiece {
    std::string utf8{};
    Color color;
    float x = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces{};
    float width = 0;
};

// Label text laid out in a box: its lines, the size it was set at, and the size of the whole.
struct TextBlock {
    std::vector<TextLine> lines{};
    int pixelSize = 0;
    FontWeight weight = FontWeight::Regular;
    FontMetrics metrics;
    float width = 0;
    float height = 0;
};

struct TextRequest {
    std::string_view utf8; // with its colour mark-up and line breaks
    Color color{};         // for text outside any mark-up
    int pixelSize = 16;
    FontWeight weight = FontWeight::Regular;
    float maxWidth = 0;
    float maxHeight = 0;
};

// Breaks at line feeds and wraps at spaces (a word longer than the width stands alone on its line). A
// paragraph that would end on a lone word is wrapped narrower, as long as that takes no more lines, so
// that its lines come out balanced.
// When the text does not fit the box it is set again at smaller sizes, down to half the size asked for.
TextBlock LayOutText(TextMeasure& measure, const TextRequest& request);

} // namespace hangman::view
