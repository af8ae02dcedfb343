#include "web/CanvasMeasure.hpp"

#include <cmath>

namespace hangman::web {

namespace {

using emscripten::val;

// DejaVu Sans's own ascent and descent, regular and bold alike (units of its 2048-unit em): the
// line box the browser gives the bundled font, without asking it for every size.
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

view::FontMetrics CanvasMeasure::Metrics(int pixelSize, bool /*bold*/) {
    // Both faces share these metrics, and the browser reports them rounded so, for every size.
    const auto size = static_cast<float>(pixelSize);
    const float ascent = std::round(size * kAscent);
    return {ascent, ascent + std::round(size * kDescent)};
}

} // namespace hangman::web
