// SPDX-License-Identifier: MIT
#include "web/CanvasPainter.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The script side of the painter: the context and what it was last set to, so that a state is set
// only when it changes, and the CSS text of each colour made once.
// clang-format off
EM_JS(void, hangman_paint_use, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const colors = new Map();
    const paint = {
        context: canvas.getContext("2d"),
        fill: -1, stroke: -1, width: -1, font: "",
        css(packed) {
            let css = colors.get(packed);
            if (css === undefined) {
                css = "rgba(" + (packed >>> 24) + "," + ((packed >>> 16) & 255) + "," + ((packed >>> 8) & 255) +
                      "," + ((packed & 255) / 255) + ")";
                colors.set(packed, css);
            }
            return css;
        },
        setFill(packed) {
            if (packed !== this.fill) { this.context.fillStyle = this.css(packed); this.fill = packed; }
        },
        setStroke(packed, width) {
            if (packed !== this.stroke) { this.context.strokeStyle = this.css(packed); this.stroke = packed; }
            if (width !== this.width) { this.context.lineWidth = width; this.width = width; }
        },
        path(points, count, closed) {
            const c = this.context;
            const at = points >> 2;
            c.beginPath();
            c.moveTo(HEAPF32[at], HEAPF32[at + 1]);
            for (let i = 1; i < count; ++i) {
                c.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
            }
            if (closed) { c.closePath(); }
        },
        rounded(x, y, w, h, r) {
            const c = this.context;
            c.beginPath();
            c.moveTo(x + r, y);
            c.arcTo(x + w, y, x + w, y + h, r);
            c.arcTo(x + w, y + h, x, y + h, r);
            c.arcTo(x, y + h, x, y, r);
            c.arcTo(x, y, x + w, y, r);
            c.closePath();
        },
    };
    Module.hangmanPaint = paint;
});

EM_JS(void, hangman_paint_begin, (int width, int height, unsigned clear), {
    const paint = Module.hangmanPaint;
    const c = paint.context;
    // Setting the canvas's size resets its state: start from what is known.
    paint.fill = -1; paint.stroke = -1; paint.width = -1; paint.font = "";
    c.lineJoin = "round";
    c.lineCap = "round";
    c.textBaseline = "alphabetic";
    // The page measures text from the font's advances, so it draws it without kerning too.
    c.fontKerning = "none";
    clear >>>= 0;
    // An opaque background covers the last frame by itself; clearing first would fill every pixel twice.
    if ((clear & 255) < 255) { c.clearRect(0, 0, width, height); }
    if ((clear & 255) > 0) { paint.setFill(clear); c.fillRect(0, 0, width, height); }
});

EM_JS(void, hangman_paint_box, (float x, float y, float w, float h, float radius, unsigned fill,
                                unsigned border, float borderWidth), {
    const paint = Module.hangmanPaint;
    const c = paint.context;
    fill >>>= 0;
    border >>>= 0;
    const bordered = (border & 255) > 0 && borderWidth > 0;
    if (radius <= 0 && !bordered) {
        if ((fill & 255) > 0) { paint.setFill(fill); c.fillRect(x, y, w, h); }
        return;
    }
    if ((fill & 255) > 0) {
        paint.rounded(x, y, w, h, Math.max(0, Math.min(radius, w / 2, h / 2)));
        paint.setFill(fill);
        c.fill();
    }
    if (bordered) {
        // Inside the rectangle: the line runs along the middle of the border.
        const half = borderWidth / 2;
        paint.rounded(x + half, y + half, w - borderWidth, h - borderWidth,
                      Math.max(0, Math.min(radius - half, (w - borderWidth) / 2, (h - borderWidth) / 2)));
        paint.setStroke(border, borderWidth);
        c.stroke();
    }
});

EM_JS(void, hangman_paint_stroke, (const float* points, int count, int closed, unsigned color, float width), {
    const paint = Module.hangmanPaint;
    paint.path(points, count, closed);
    paint.setStroke(color >>> 0, width);
    paint.context.stroke();
});

EM_JS(void, hangman_paint_polygon, (const float* points, int count, unsigned color), {
    const paint = Module.hangmanPaint;
    paint.path(points, count, true);
    paint.setFill(color >>> 0);
    paint.context.fill();
});

EM_JS(void, hangman_paint_arc, (float x, float y, float radius, float start, float end, unsigned color,
                                float width), {
    const paint = Module.hangmanPaint;
    const c = paint.context;
    c.beginPath();
    c.arc(x, y, radius, start, end);
    paint.setStroke(color >>> 0, width);
    c.stroke();
});

EM_JS(void, hangman_paint_text, (const char* text, int length, float x, float y, int size, int bold,
                                 unsigned color), {
    const paint = Module.hangmanPaint;
    const font = (bold ? "bold " : "") + size + "px HangmanSans, \"DejaVu Sans\", sans-serif";
    if (font !== paint.font) { paint.context.font = font; paint.font = font; }
    paint.setFill(color >>> 0);
    paint.context.fillText(UTF8ToString(text, length), x, y);
});
// clang-format on

namespace hangman::web {

namespace {

constexpr float kFullCircle = 2 * std::numbers::pi_v<float>;

} // namespace

CanvasPainter::CanvasPainter(const std::string& canvasSelector) { hangman_paint_use(canvasSelector.c_str()); }

void CanvasPainter::Execute(const view::DrawList& list) {
    hangman_paint_begin(list.width, list.height, list.clear.Packed());
    for (const view::DrawCommand& command : list.commands) {
        std::visit([this](const auto& c) { Draw(c); }, command);
    }
}

void CanvasPainter::Draw(const view::BoxCommand& box) {
    const bool bordered = box.border.Visible() && box.borderWidth > 0;
    if (!box.fill.Visible() && !bordered) {
        return;
    }
    hangman_paint_box(box.rect.x, box.rect.y, box.rect.w, box.rect.h, box.radius, box.fill.Packed(),
                      bordered ? box.border.Packed() : 0, box.borderWidth);
}

const float* CanvasPainter::Flattened(const std::vector<view::Vec>& points) {
    points_.clear();
    for (const view::Vec& point : points) {
        points_.push_back(point.x);
        points_.push_back(point.y);
    }
    return points_.data();
}

void CanvasPainter::Draw(const view::StrokeCommand& stroke) {
    if (stroke.points.empty() || !stroke.color.Visible()) {
        return;
    }
    hangman_paint_stroke(Flattened(stroke.points), static_cast<int>(stroke.points.size()),
                         stroke.ends == view::PathEnds::Closed ? 1 : 0, stroke.color.Packed(), stroke.width);
}

void CanvasPainter::Draw(const view::CircleCommand& circle) {
    if (circle.sweep <= 0 || !circle.color.Visible()) {
        return;
    }
    const float sweep = std::min(circle.sweep, kFullCircle);
    hangman_paint_arc(circle.center.x, circle.center.y, circle.radius, circle.startAngle,
                      circle.startAngle + sweep, circle.color.Packed(), circle.width);
}

void CanvasPainter::Draw(const view::PolygonCommand& polygon) {
    if (polygon.points.size() < 3 || !polygon.color.Visible()) {
        return;
    }
    hangman_paint_polygon(Flattened(polygon.points), static_cast<int>(polygon.points.size()),
                          polygon.color.Packed());
}

void CanvasPainter::Draw(const view::TextCommand& text) {
    if (text.utf8.empty() || !text.color.Visible()) {
        return;
    }
    // Whole pixels, as the desktop places its text, keep the glyphs crisp.
    hangman_paint_text(text.utf8.data(), static_cast<int>(text.utf8.size()), std::round(text.x),
                       std::round(text.y) + text.ascent, text.pixelSize,
                       text.weight == view::FontWeight::Bold ? 1 : 0, text.color.Packed());
}

} // namespace hangman::web
