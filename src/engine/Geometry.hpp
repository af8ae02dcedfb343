#pragma once

#include <vector>

namespace hangman::engine {

// Positions are in the logical portrait canvas, 360 x 640, origin top left.
inline constexpr float kCanvasWidth = 360.0F;
inline constexpr float kCanvasHeight = 640.0F;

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

// A stroke to draw: an open polyline through the points, or a circle around points[0].
struct Shape {
    enum class Kind { None, Polyline, Circle };
    Kind kind = Kind::None;
    std::vector<Point> points{};
    float radius = 0;
    float width = 0;
};

} // namespace hangman::engine
