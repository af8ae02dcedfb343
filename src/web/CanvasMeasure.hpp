#pragma once

// Text measuring for the web page.
// Implemented: run widths with the canvas's measureText in the very font the page draws with, line
// metrics from the bundled font's own ascent and descent, a cache of measured runs.
// Not implemented: kerning across runs of different colours (each run is measured on its own, as
// the desktop does).
#include "view/TextMeasure.hpp"

#include <emscripten/val.h>

#include <string>
#include <unordered_map>

namespace hangman::web {

// The CSS font of a text run: the bundled DejaVu Sans at a whole pixel size.
std::string CssFont(int pixelSize, bool bold);

class CanvasMeasure final : public view::TextMeasure {
public:
    CanvasMeasure();
    float Width(std::string_view utf8, int pixelSize, bool bold) override;
    view::FontMetrics Metrics(int pixelSize, bool bold) override;

private:
    void UseFont(int pixelSize, bool bold);

    emscripten::val context_; // of a canvas of its own, so that measuring never disturbs drawing
    int fontSize_ = 0;
    bool fontBold_ = false;
    std::unordered_map<std::string, float> widths_;
};

} // namespace hangman::web
