#pragma once

#include "engine/Geometry.hpp"
#include "menu/SceneIndex.hpp"

#include <cstdint>

namespace hangman::scenes {

// The numbers a player may set, with the same bounds on the command line and in the page's address.
struct DecimalRange {
    double min;
    double max;
};

struct WholeRange {
    std::uint64_t min;
    std::uint64_t max;
};

inline constexpr WholeRange kSceneRange{menu::kFirstScene, menu::kLastScene};
inline constexpr DecimalRange kAdLatencyRange{0, 60};
inline constexpr DecimalRange kAdFillRange{0, 1};
inline constexpr DecimalRange kAdDurationRange{0, 60};
inline constexpr DecimalRange kCanvasHeightRange{engine::kCanvasHeight, engine::kTallestCanvasHeight};

} // namespace hangman::scenes
