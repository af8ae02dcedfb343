#include "view/CanvasTransform.hpp"

#include <algorithm>

namespace hangman::view {

float CanvasHeightFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        return engine::kCanvasHeight;
    }
    const float height =
        engine::kCanvasWidth * static_cast<float>(outputHeight) / static_cast<float>(outputWidth);
    return std::clamp(height, engine::kCanvasHeight, engine::kTallestCanvasHeight);
}

CanvasTransform CanvasTransform::Fit(int outputWidth, int outputHeight, float canvasHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / engine::kCanvasWidth,
                                 static_cast<float>(outputHeight) / canvasHeight);
    return {scale, (static_cast<float>(outputWidth) - engine::kCanvasWidth * scale) / 2.0F,
            (static_cast<float>(outputHeight) - canvasHeight * scale) / 2.0F, canvasHeight};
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
