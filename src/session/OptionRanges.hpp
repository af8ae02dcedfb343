// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Geometry.hpp"
#include "session/SceneRegistry.hpp"

#include <cstdint>

namespace hangman::session {

// The numbers a player may set, with the same bounds on the command line and in the page's address
// (the ad provider names its own: session::AdProviderSettings).
struct DecimalRange {
    double min;
    double max;
};

struct WholeRange {
    std::uint64_t min;
    std::uint64_t max;
};

// The build indices of the registered scenes.
inline WholeRange SceneRange() { return {0, static_cast<std::uint64_t>(LastGameScene())}; }
inline constexpr DecimalRange kCanvasHeightRange{engine::kCanvasHeight, engine::kTallestCanvasHeight};
// 360 is the upright canvas; above it, a landscape canvas from the narrowest landscape width on.
inline constexpr DecimalRange kCanvasWidthRange{engine::kCanvasWidth, engine::kWidestLandscapeWidth};
inline constexpr DecimalRange kLandscapeWidthRange{engine::kNarrowestLandscapeWidth,
                                                   engine::kWidestLandscapeWidth};
inline constexpr bool IsCanvasWidth(double width) {
    return width == engine::kCanvasWidth ||
           (width >= kLandscapeWidthRange.min && width <= kLandscapeWidthRange.max);
}

} // namespace hangman::session
