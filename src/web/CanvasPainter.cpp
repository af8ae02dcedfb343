#include "web/CanvasPainter.hpp"

#include "web/CanvasMeasure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hangman::web {

namespace {

using emscripten::val;

constexpr float kFullCircle = 2 * std::numbers::pi_v<float>;

} // namespace

CanvasPainter::CanvasPainter(val context) : context_(std::move(context)) {}

const val& CanvasPainter::Css(view::Color color) {
    const std::uint32_t packed = color.Packed();
    auto found = colors_.find(packed);
    if (found == colors_.end()) {
        const std::string css = "rgba(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                                std::to_string(color.b) + "," + std::to_string(color.a / 255.0) + ")";
        found = colors_.emplace(packed, val(css)).first;
    }
    return found->second;
}

void CanvasPainter::Fill(view::Color color) {
    if (!fillSet_ || fillStyle_ != color.Packed()) {
        context_.set("fillStyle", Css(color));
        fillStyle_ = color.Packed();
        fillSet_ = true;
    }
}

void CanvasPainter::Stroke(view::Color color, float width) {
    if (!strokeSet_ || strokeStyle_ != color.Packed()) {
        context_.set("strokeStyle", Css(color));
        strokeStyle_ = color.Packed();
        strokeSet_ = true;
    }
    if (width != lineWidth_) {
        context_.set("lineWidth", width);
        lineWidth_ = width;
    }
}

void CanvasPainter::Execute(const view::DrawList& list) {
    // Setting the canvas's size resets its state: start from what is known.
    fillSet_ = false;
    strokeSet_ = false;
    lineWidth_ = -1;
    font_.clear();
    context_.set("lineJoin", std::string("round"));
    context_.set("lineCap", std::string("round"));
    context_.set("textBaseline", std::string("alphabetic"));
    // An opaque background covers the last frame by itself; clearing first would fill every pixel twice.
    if (list.clear.a < 255) {
        context_.call<void>("clearRect", 0, 0, list.width, list.height);
    }
    if (list.clear.Visible()) {
        Fill(list.clear);
        context_.call<void>("fillRect", 0, 0, list.width, list.height);
    }
    for (const view::DrawCommand& command : list.commands) {
        std::visit([this](const auto& c) { Draw(c); }, command);
    }
}

void CanvasPainter::RoundedPath(const view::PixelRect& rect, float radius) {
    const float r = std::clamp(radius, 0.0F, std::min(rect.w, rect.h) / 2);
    const float right = rect.x + rect.w;
    const float bottom = rect.y + rect.h;
    context_.call<void>("beginPath");
    context_.call<void>("moveTo", rect.x + r, rect.y);
    context_.call<void>("arcTo", right, rect.y, right, bottom, r);
    context_.call<void>("arcTo", right, bottom, rect.x, bottom, r);
    context_.call<void>("arcTo", rect.x, bottom, rect.x, rect.y, r);
    context_.call<void>("arcTo", rect.x, rect.y, right, rect.y, r);
    context_.call<void>("closePath");
}

void CanvasPainter::Draw(const view::BoxCommand& box) {
    const bool bordered = box.border.Visible() && box.borderWidth > 0;
    if (box.radius <= 0 && !bordered) {
        if (box.fill.Visible()) {
            Fill(box.fill);
            context_.call<void>("fillRect", box.rect.x, box.rect.y, box.rect.w, box.rect.h);
        }
        return;
    }
    if (box.fill.Visible()) {
        RoundedPath(box.rect, box.radius);
        Fill(box.fill);
        context_.call<void>("fill");
    }
    if (bordered) {
        // Inside the rectangle: the line runs along the middle of the border.
        const float half = box.borderWidth / 2;
        RoundedPath({box.rect.x + half, box.rect.y + half, box.rect.w - box.borderWidth,
                     box.rect.h - box.borderWidth},
                    box.radius - half);
        Stroke(box.border, box.borderWidth);
        context_.call<void>("stroke");
    }
}

void CanvasPainter::Draw(const view::StrokeCommand& stroke) {
    if (stroke.points.empty()) {
        return;
    }
    context_.call<void>("beginPath");
    context_.call<void>("moveTo", stroke.points.front().x, stroke.points.front().y);
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        context_.call<void>("lineTo", stroke.points[i].x, stroke.points[i].y);
    }
    if (stroke.ends == view::PathEnds::Closed) {
        context_.call<void>("closePath");
    }
    Stroke(stroke.color, stroke.width);
    context_.call<void>("stroke");
}

void CanvasPainter::Draw(const view::CircleCommand& circle) {
    if (circle.sweep <= 0) {
        return;
    }
    const float sweep = std::min(circle.sweep, kFullCircle);
    context_.call<void>("beginPath");
    context_.call<void>("arc", circle.center.x, circle.center.y, circle.radius, circle.startAngle,
                        circle.startAngle + sweep);
    Stroke(circle.color, circle.width);
    context_.call<void>("stroke");
}

void CanvasPainter::Draw(const view::PolygonCommand& polygon) {
    if (polygon.points.size() < 3) {
        return;
    }
    context_.call<void>("beginPath");
    context_.call<void>("moveTo", polygon.points.front().x, polygon.points.front().y);
    for (std::size_t i = 1; i < polygon.points.size(); ++i) {
        context_.call<void>("lineTo", polygon.points[i].x, polygon.points[i].y);
    }
    context_.call<void>("closePath");
    Fill(polygon.color);
    context_.call<void>("fill");
}

void CanvasPainter::Draw(const view::TextCommand& text) {
    if (text.utf8.empty() || !text.color.Visible()) {
        return;
    }
    std::string font = CssFont(text.pixelSize, text.bold);
    if (font != font_) {
        context_.set("font", font);
        font_ = std::move(font);
    }
    Fill(text.color);
    // Whole pixels, as the desktop places its text, keep the glyphs crisp.
    context_.call<void>("fillText", text.utf8, std::round(text.x), std::round(text.y) + text.ascent);
}

} // namespace hangman::web
