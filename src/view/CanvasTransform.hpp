// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Geometry.hpp"
#include "view/DrawList.hpp"

namespace hangman::view {

// The canvas for an output of this shape. Upright, the width of 360 stays and the height follows the
// output from 640 up to 800, so that tall phones are filled instead of letterboxed. Wider than tall by
// more than kLandscapeAspect, the canvas turns landscape: 360 tall and as wide as the output gives,
// from 560 up to 900.
inline constexpr float kLandscapeAspect = 1.2F;
engine::CanvasSize CanvasFor(int outputWidth, int outputHeight);

// Where the canvas lands in output pixels: scaled to fit, centred, letterboxed where the shape differs.
struct CanvasTransform {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    float canvasHeight = engine::kCanvasHeight;
    float canvasWidth = engine::kCanvasWidth;

    static CanvasTransform Fit(int outputWidth, int outputHeight, engine::CanvasSize canvas);
    PixelRect ToPixels(const engine::Rect& rect) const;
    Vec ToPixels(engine::Point point) const;
    engine::Point ToCanvas(float pixelX, float pixelY) const;
};

} // namespace hangman::view
