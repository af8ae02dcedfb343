#pragma once

#include "engine/Geometry.hpp"

namespace hangman::scenes {

// The two columns of a landscape canvas: the banner, the title row, the figure, the misses and the hint
// on the left; the word and the round's input on the right. Upright, both are the whole width. The
// banner and the sound button share the top of the left column, above kTitleRowTop.
struct CanvasColumns {
    float leftWidth = engine::kCanvasWidth;
    float rightX = 0;
    float rightWidth = engine::kCanvasWidth;
};
CanvasColumns ColumnsFor(engine::CanvasSize canvas);

inline constexpr float kTitleRowTop = 54.0F;

} // namespace hangman::scenes
