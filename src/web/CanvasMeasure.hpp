// SPDX-License-Identifier: MIT
#pragma once

// Text measuring for the web page.
// Implemented: run widths from the bundled font's own advance widths (read from it at build time; the
// page draws without kerning, so they are what it draws), the canvas's measureText for a character the
// font lacks, line metrics from the font's own ascent and descent, a cache of measured runs.
// Not implemented: kerning (the page draws without it, so that its text is where the layout put it).
#include "view/TextMeasure.hpp"

#include <string>
#include <unordered_map>

namespace hangman::web {

class CanvasMeasure final : public view::TextMeasure {
public:
    CanvasMeasure();
    float Width(std::string_view utf8, int pixelSize, view::FontWeight weight) override;
    view::FontMetrics Metrics(int pixelSize, view::FontWeight weight) override;

private:
    std::unordered_map<std::string, float> widths_;
};

} // namespace hangman::web
