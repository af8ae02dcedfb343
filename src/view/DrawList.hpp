// SPDX-License-Identifier: MIT
#pragma once

#include "view/Color.hpp"
#include "view/FontWeight.hpp"

#include <string>
#include <variant>
#include <vector>

namespace hangman::view {

// Drawing decided once for every front end: what to draw, in order, in output pixels. A front end
// only executes the list.
struct Vec {
    float x = 0;
    float y = 0;

    bool operator==(const Vec&) const = default;
};

struct PixelRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool operator==(const PixelRect&) const = default;
};

// A filled and bordered box with rounded corners; the border lies inside the rectangle.
struct BoxCommand {
    PixelRect rect;
    float radius = 0;
    Color fill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float borderWidth = 0;

    bool operator==(const BoxCommand&) const = default;
};

enum class PathEnds { Open, Closed };

// A line of this width through the points, with round joints and ends.
struct StrokeCommand {
    std::vector<Vec> points{};
    float width = 1;
    Color color;
    PathEnds ends = PathEnds::Open;

    bool operator==(const StrokeCommand&) const = default;
};

// The outline of a circle, or of part of it: from startAngle over sweep (radians, clockwise from
// the right).
struct CircleCommand {
    Vec center;
    float radius = 0;
    float width = 1;
    Color color;
    float startAngle = 0;
    float sweep = 6.28318530718F;

    bool operator==(const CircleCommand&) const = default;
};

// A filled convex polygon.
struct PolygonCommand {
    std::vector<Vec> points{};
    Color color;

    bool operator==(const PolygonCommand&) const = default;
};

// One run of text in one colour and face; (x, y) is the top left of its line, and the baseline lies
// ascent pixels below y.
struct TextCommand {
    std::string utf8{};
    float x = 0;
    float y = 0;
    int pixelSize = 16;
    FontWeight weight = FontWeight::Regular;
    Color color;
    float ascent = 0;

    bool operator==(const TextCommand&) const = default;
};

using DrawCommand = std::variant<BoxCommand, StrokeCommand, CircleCommand, PolygonCommand, TextCommand>;

struct DrawList {
    int width = 0; // the output the list was made for, in pixels
    int height = 0;
    Color clear;
    std::vector<DrawCommand> commands{};
};

} // namespace hangman::view
