#pragma once

// Drawing for the web page.
// Implemented: every command of the view's draw list on a canvas 2D context (boxes with rounded
// corners and inner borders, round-jointed strokes, circles and arcs, convex polygons, text runs in
// the bundled font), state changes only where a value differs from the last one.
// Not implemented: caching drawn boxes or text as images (the browser's canvas is fast enough for a
// board this size, and a frame with no change is never drawn).
#include "view/DrawList.hpp"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace hangman::web {

class CanvasPainter {
public:
    explicit CanvasPainter(emscripten::val context);

    void Execute(const view::DrawList& list);

private:
    void Draw(const view::BoxCommand& box);
    void Draw(const view::StrokeCommand& stroke);
    void Draw(const view::CircleCommand& circle);
    void Draw(const view::PolygonCommand& polygon);
    void Draw(const view::TextCommand& text);

    void RoundedPath(const view::PixelRect& rect, float radius);
    void Fill(view::Color color);
    void Stroke(view::Color color, float width);
    const emscripten::val& Css(view::Color color);

    emscripten::val context_;
    std::unordered_map<std::uint32_t, emscripten::val> colors_;
    std::uint32_t fillStyle_ = 0;
    std::uint32_t strokeStyle_ = 0;
    bool fillSet_ = false;
    bool strokeSet_ = false;
    float lineWidth_ = -1;
    std::string font_;
};

} // namespace hangman::web
