// SPDX-License-Identifier: MIT
#include "view/CanvasTransform.hpp"

#include <algorithm>

namespace hangman::view {

engine::CanvasSize CanvasFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        return {};
    }
    const float width = static_cast<float>(outputWidth);
    const float height = static_cast<float>(outputHeight);
    if (width > height * kLandscapeAspect) {
        return engine::NearestCanvas(
            {engine::kLandscapeCanvasHeight * width / height, engine::kLandscapeCanvasHeight});
    }
    return engine::NearestCanvas({engine::kCanvasWidth, engine::kCanvasWidth * height / width});
}

CanvasTransform CanvasTransform::Fit(int outputWidth, int outputHeight, engine::CanvasSize canvas) {
    const float scale = std::min(static_cast<float>(outputWidth) / canvas.width,
                                 static_cast<float>(outputHeight) / canvas.height);
    return {scale, (static_cast<float>(outputWidth) - canvas.width * scale) / 2.0F,
            (static_cast<float>(outputHeight) - canvas.height * scale) / 2.0F, canvas.height, canvas.width};
}

PixelRect CanvasTransform::ToPixels(const engine::Rect& rect) const {
    return {offsetX + rect.x * scale, offsetY + rect.y * scale, rect.w * scale, rect.h * scale};
}

Vec CanvasTransform::ToPixels(engine::Point point) const {
    return {offsetX + point.x * scale, offsetY + point.y * scale};
}

engine::Point CanvasTransform::ToCanvas(float pixelX, float pixelY) const {
    return {(pixelX - offsetX) / scale, (pixelY - offsetY) / scale};
}

} // namespace hangman::view
