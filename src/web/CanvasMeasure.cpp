// SPDX-License-Identifier: MIT
#include "web/CanvasMeasure.hpp"

#include "platform/Text.hpp"
#include "web/FontAdvances.hpp"

#include <emscripten.h>

#include <algorithm>
#include <optional>

#include <cmath>

// The width of a run in the bundled font, on a canvas of its own so that measuring never disturbs
// drawing.
// clang-format off
EM_JS(double, hangman_measure, (const char* text, int length, int size, int bold), {
    let measure = Module.hangmanMeasure;
    if (!measure) {
        measure = Module.hangmanMeasure = {context: document.createElement("canvas").getContext("2d"), font: ""};
    }
    const font = (bold ? "bold " : "") + size + "px HangmanSans, \"DejaVu Sans\", sans-serif";
    if (font !== measure.font) { measure.context.font = font; measure.context.fontKerning = "none"; measure.font = font; }
    return measure.context.measureText(UTF8ToString(text, length)).width;
});
// clang-format on

namespace hangman::web {

namespace {

// DejaVu Sans's own ascent and descent, regular and bold alike (units of its 2048-unit em): the
// line box the browser gives the bundled font, without asking it for every size.
constexpr float kAscent = 1901.0F / 2048.0F;
constexpr float kDescent = 483.0F / 2048.0F;

// Measured runs are few (the words, labels and keys on screen); the cache starts again past this.
constexpr std::size_t kMostWidths = 4096;

// The width from the font's own advances, as the page draws it (without kerning); nothing when a
// character is not in the bundled font, for the browser to measure instead.
std::optional<float> FromAdvances(std::string_view utf8, int pixelSize, view::FontWeight weight) {
    const std::span<const FontAdvance> advances = FontAdvances(weight);
    float ems = 0;
    for (char16_t unit : platform::FromUtf8(utf8)) {
        const auto found = std::lower_bound(advances.begin(), advances.end(), unit,
                                            [](const FontAdvance& a, char16_t c) { return a.codePoint < c; });
        if (found == advances.end() || found->codePoint != unit) {
            return std::nullopt;
        }
        ems += found->ems;
    }
    return ems * static_cast<float>(pixelSize);
}

} // namespace

CanvasMeasure::CanvasMeasure() = default;

float CanvasMeasure::Width(std::string_view utf8, int pixelSize, view::FontWeight weight) {
    const bool bold = weight == view::FontWeight::Bold;
    std::string key(utf8);
    key += '\0';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    if (auto found = widths_.find(key); found != widths_.end()) {
        return found->second;
    }
    // The browser is asked only for what the advance table does not know: value_or would ask it always.
    const std::optional<float> known = FromAdvances(utf8, pixelSize, weight);
    const float width = known ? *known
                              : static_cast<float>(hangman_measure(utf8.data(), static_cast<int>(utf8.size()),
                                                                   pixelSize, bold ? 1 : 0));
    if (widths_.size() >= kMostWidths) {
        widths_.clear();
    }
    widths_.emplace(std::move(key), width);
    return width;
}

view::FontMetrics CanvasMeasure::Metrics(int pixelSize, view::FontWeight /*weight*/) {
    // Both faces share these metrics, and the browser reports them rounded so, for every size.
    const auto size = static_cast<float>(pixelSize);
    const float ascent = std::round(size * kAscent);
    return {ascent, ascent + std::round(size * kDescent)};
}

} // namespace hangman::web
