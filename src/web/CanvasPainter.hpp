// SPDX-License-Identifier: MIT
#pragma once

// Drawing for the web page.
// Implemented: every command of the view's draw list on a canvas 2D context (boxes with rounded
// corners and inner borders, round-jointed strokes, circles and arcs, convex polygons, text runs in
// the bundled font), one call into the page's script a command, with the context's state changed only
// where a value differs from the last one.
// Not implemented: caching drawn boxes or text as images (the browser's canvas is fast enough for a
// board this size, and a frame with no change is never drawn).
#include "view/DrawList.hpp"

#include <string>
#include <vector>

namespace hangman::web {

class CanvasPainter {
public:
    // Draws on the 2D context of the page's canvas that the selector finds.
    explicit CanvasPainter(const std::string& canvasSelector);

    void Execute(const view::DrawList& list);

private:
    void Draw(const view::BoxCommand& box);
    void Draw(const view::StrokeCommand& stroke);
    void Draw(const view::CircleCommand& circle);
    void Draw(const view::PolygonCommand& polygon);
    void Draw(const view::TextCommand& text);

    // The points of a path, x and y in turn, handed to the script in one go.
    const float* Flattened(const std::vector<view::Vec>& points);
    std::vector<float> points_;
};

} // namespace hangman::web
