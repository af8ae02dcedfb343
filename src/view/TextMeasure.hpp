// SPDX-License-Identifier: MIT
#pragma once

#include "view/FontWeight.hpp"

#include <string_view>

namespace hangman::view {

struct FontMetrics {
    float ascent = 0;     // from the top of a line to its baseline
    float lineHeight = 0; // from one line's top to the next line's
};

// What the layout needs to know of a front end's fonts, in output pixels. A front end answers from
// the very fonts it draws with, so that the text it draws fits where the layout put it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view utf8, int pixelSize, FontWeight weight) = 0;
    virtual FontMetrics Metrics(int pixelSize, FontWeight weight) = 0;
};

} // namespace hangman::view
