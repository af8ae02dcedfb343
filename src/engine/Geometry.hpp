// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace hangman::engine {

// Positions are in logical canvas units, origin top left. Layouts are drawn for 360 x 640; a taller
// screen gives a taller canvas, up to 800, and the objects anchored at the bottom move down. A screen
// wider than tall gives a landscape canvas, 360 tall and 560 to 900 wide.
inline constexpr float kCanvasWidth = 360.0F;
inline constexpr float kCanvasHeight = 640.0F;
inline constexpr float kTallestCanvasHeight = 800.0F;
inline constexpr float kLandscapeCanvasHeight = 360.0F;
inline constexpr float kNarrowestLandscapeWidth = 560.0F;
inline constexpr float kWidestLandscapeWidth = 900.0F;

struct CanvasSize {
    float width = kCanvasWidth;
    float height = kCanvasHeight;

    bool Landscape() const { return width > height; }
    bool operator==(const CanvasSize&) const = default;
};

// The nearest canvas there is to this size: wider than 360, a landscape canvas; otherwise a portrait
// one of this height. NaN stands for the default.
CanvasSize NearestCanvas(CanvasSize wanted);

struct Point {
    float x = 0;
    float y = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool Contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Where an object goes on a canvas taller than its layout: as its parent does (top level: with the
// top), with the top, with the bottom, halfway between (down by half the extra height), or with the top
// while growing by the extra height.
enum class Anchor : std::uint8_t { Parent, Top, Bottom, Middle, Fill };

// A stroke to draw: an open polyline through the points, or a circle around points[0].
struct Shape {
    enum class Kind { None, Polyline, Circle };
    Kind kind = Kind::None;
    std::vector<Point> points{};
    float radius = 0;
    float width = 0;
};

} // namespace hangman::engine
