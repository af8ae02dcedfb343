#include "web/CanvasMeasure.hpp"

#include <cmath>

namespace hangman::web {

namespace {

using emscripten::val;

// DejaVu Sans's own ascent and descent (units of its 2048-unit em), for a browser whose measureText
// does not report the font's box.
constexpr float kAscent = 1901.0F / 2048.0F;
constexpr float kDescent = 483.0F / 2048.0F;

// Measured runs are few (the words, labels and keys on screen); the cache starts again past this.
constexpr std::size_t kMostWidths = 4096;

} // namespace

std::string CssFont(int pixelSize, bool bold) {
    return std::string(bold ? "bold " : "") + std::to_string(pixelSize) +
           "px HangmanSans, \"DejaVu Sans\", sans-serif";
}

CanvasMeasure::CanvasMeasure()
    : context_(val::global("document")
                   .call<val>("createElement", std::string("canvas"))
                   .call<val>("getContext", std::string("2d"))) {}

void CanvasMeasure::UseFont(int pixelSize, bool bold) {
    if (pixelSize != fontSize_ || bold != fontBold_) {
        context_.set("font", CssFont(pixelSize, bold));
        fontSize_ = pixelSize;
        fontBold_ = bold;
    }
}

float CanvasMeasure::Width(std::string_view utf8, int pixelSize, bool bold) {
    std::string key(utf8);
    key += '\0';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    if (auto found = widths_.find(key); found != widths_.end()) {
        return found->second;
    }
    UseFont(pixelSize, bold);
    const auto width = context_.call<val>("measureText", std::string(utf8))["width"].as<float>();
    if (widths_.size() >= kMostWidths) {
        widths_.clear();
    }
    widths_.emplace(std::move(key), width);
    return width;
}

view::FontMetrics CanvasMeasure::Metrics(int pixelSize, bool bold) {
    const std::tuple<int, bool> key{pixelSize, bold};
    if (auto found = metrics_.find(key); found != metrics_.end()) {
        return found->second;
    }
    UseFont(pixelSize, bold);
    const val box = context_.call<val>("measureText", std::string("Hg"));
    const auto size = static_cast<float>(pixelSize);
    float ascent = size * kAscent;
    float descent = size * kDescent;
    if (box["fontBoundingBoxAscent"].isNumber() && box["fontBoundingBoxDescent"].isNumber()) {
        ascent = box["fontBoundingBoxAscent"].as<float>();
        descent = box["fontBoundingBoxDescent"].as<float>();
    }
    // Whole pixels, as the desktop's font renderer reports them.
    const view::FontMetrics metrics{std::round(ascent), std::round(ascent + descent)};
    metrics_.emplace(key, metrics);
    return metrics;
}

} // namespace hangman::web
