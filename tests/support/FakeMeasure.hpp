// SPDX-License-Identifier: MIT
#pragma once

#include "view/TextMeasure.hpp"

namespace hangman::testing {

// Every character half as wide as the text is tall, lines 1.25 times the size: easy sums for layouts.
class FakeMeasure final : public view::TextMeasure {
public:
    float Width(std::string_view utf8, int pixelSize, view::FontWeight) override {
        return static_cast<float>(utf8.size()) * static_cast<float>(pixelSize) / 2.0F;
    }
    view::FontMetrics Metrics(int pixelSize, view::FontWeight) override {
        return {static_cast<float>(pixelSize), static_cast<float>(pixelSize) * 1.25F};
    }
};

} // namespace hangman::testing
