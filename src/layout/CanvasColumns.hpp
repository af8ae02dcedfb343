// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Geometry.hpp"
#include "view/PointerInput.hpp"

namespace hangman::layout {

// The two columns of a landscape canvas: the banner, the title row, the figure, the misses and the hint
// on the left; the word and the round's input on the right. Upright, both are the whole width.
struct CanvasColumns {
    float leftWidth = engine::kCanvasWidth;
    float rightX = 0;
    float rightWidth = engine::kCanvasWidth;
};
CanvasColumns ColumnsFor(engine::CanvasSize canvas);

inline constexpr float kTitleRowTop = 54.0F;

// The band above kTitleRowTop that every scene leaves to the banner and the sound button at its right: on
// every canvas as upright, so that no banner's line wraps, in landscape reaching into the right column
// where the left one is narrower.
inline constexpr engine::Rect kBannerPlace{0, 0, view::kSpeakerButton.x, 50};

} // namespace hangman::layout
