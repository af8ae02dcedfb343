// SPDX-License-Identifier: MIT
#include "engine/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace hangman::engine {

CanvasSize NearestCanvas(CanvasSize wanted) {
    if (!std::isnan(wanted.width) && wanted.width > kCanvasWidth) {
        return {std::clamp(wanted.width, kNarrowestLandscapeWidth, kWidestLandscapeWidth),
                kLandscapeCanvasHeight};
    }
    if (std::isnan(wanted.height)) {
        return {};
    }
    return {kCanvasWidth, std::clamp(wanted.height, kCanvasHeight, kTallestCanvasHeight)};
}

} // namespace hangman::engine
