// SPDX-License-Identifier: MIT
#include "layout/CanvasColumns.hpp"

#include <algorithm>

namespace hangman::layout {

namespace {

// The left column is never narrower than this, and takes the board's whole upright width once the
// right column has room for a row of ten 40-unit keys with their gaps and margins.
constexpr float kNarrowestLeftColumn = 286.0F;
constexpr float kWidestKeyRow = 10 * 43.0F - 3.0F + 16.0F;

} // namespace

CanvasColumns ColumnsFor(engine::CanvasSize canvas) {
    if (!canvas.Landscape()) {
        return {};
    }
    const float left = std::clamp(canvas.width - kWidestKeyRow, kNarrowestLeftColumn, engine::kCanvasWidth);
    return {left, left, canvas.width - left};
}

} // namespace hangman::layout
