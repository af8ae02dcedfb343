// SPDX-License-Identifier: MIT
#include "layout/FigureDrawing.hpp"

#include <algorithm>

namespace hangman::layout {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;
using engine::Point;
using engine::Shape;

// Draws the gallows and the stick figure as nine strokes with fixed points in the natural drawing
// area, then moves each into the box asked for. FigureWidgets lists the strokes, and Fitted scales
// them all by the same two factors, so strokes that meet at the shoulders or hips still meet
// afterwards.
Shape Line(Point from, Point to, float width) { return Shape{Shape::Kind::Polyline, {from, to}, 0, width}; }

constexpr float kGallowsWidth = 5.0F;
constexpr float kFigureWidth = 4.0F;
// A stick figure may be drawn somewhat taller than wide, never much.
constexpr float kMostFigureStretch = 1.4F;

// A stroke drawn for the figure's area, scaled into the box and standing on its bottom edge.
Shape Fitted(Shape shape, const engine::Rect& box) {
    // The tighter side sets the scale across; the height may then stretch up to 1.4 times as much,
    // but not past the box. A box of 168 by 364 gives across = min(1, 2) = 1 and down = min(2,
    // 1.4) = 1.4, and the rest stays free above.
    const float across = std::min(box.w / kNaturalFigureArea.w, box.h / kNaturalFigureArea.h);
    const float down = std::min(box.h / kNaturalFigureArea.h, across * kMostFigureStretch);
    const float centre = kNaturalFigureArea.x + kNaturalFigureArea.w / 2;
    const float bottom = kNaturalFigureArea.y + kNaturalFigureArea.h;
    for (Point& point : shape.points) {
        // x is measured from the area's centre, 100, and y up from its bottom, 288, so the ground
        // line at y 280 ends up 8 * down above the box's bottom edge.
        point = {box.x + box.w / 2 + (point.x - centre) * across, box.y + box.h - (bottom - point.y) * down};
    }
    // The head keeps touching the rope and the neck however the figure is stretched.
    shape.radius *= down;
    return shape;
}

} // namespace

std::vector<Widget> FigureWidgets(const FigureDrawing& drawing) {
    const engine::Rect& box = drawing.box;
    // The head's circle has its centre at y 150 and a radius of 18, so it reaches from the rope's
    // end at 132 to the neck at 168; moving one of these calls for moving the others.
    const Point rope{135, 132};
    const Point neck{135, 168};
    const Point shoulders{135, 182};
    const Point hips{135, 226};
    std::vector<Widget> widgets{
        {.kind = Kind::Stroke,
         .name = "Gallows",
         .style = Style::Gallows,
         .shape = {Shape::Kind::Polyline, {{30, 280}, {170, 280}}, 0, kGallowsWidth}},
        {.kind = Kind::Stroke,
         .name = "GallowsPost",
         .style = Style::Gallows,
         .shape = {Shape::Kind::Polyline, {{60, 280}, {60, 112}, {135, 112}, {135, 132}}, 0, kGallowsWidth}},
        {.kind = Kind::Stroke,
         .name = "GallowsBrace",
         .style = Style::Gallows,
         .shape = Line({60, 142}, {90, 112}, kGallowsWidth)},
        {.kind = Kind::Stroke,
         .name = "HangmanPart0",
         .style = drawing.figureStyle,
         .shape = {Shape::Kind::Circle, {{rope.x, rope.y + 18}}, 18, kFigureWidth}},
        {.kind = Kind::Stroke,
         .name = "HangmanPart1",
         .style = drawing.figureStyle,
         .shape = Line(neck, hips, kFigureWidth)},
        {.kind = Kind::Stroke,
         .name = "HangmanPart2",
         .style = drawing.figureStyle,
         .shape = Line(shoulders, {112, 210}, kFigureWidth)},
        {.kind = Kind::Stroke,
         .name = "HangmanPart3",
         .style = drawing.figureStyle,
         .shape = Line(shoulders, {158, 210}, kFigureWidth)},
        {.kind = Kind::Stroke,
         .name = "HangmanPart4",
         .style = drawing.figureStyle,
         .shape = Line(hips, {116, 266}, kFigureWidth)},
        {.kind = Kind::Stroke,
         .name = "HangmanPart5",
         .style = drawing.figureStyle,
         .shape = Line(hips, {154, 266}, kFigureWidth)},
    };
    for (Widget& widget : widgets) {
        widget.name = drawing.prefix + widget.name;
        widget.parent = drawing.parent;
        widget.rect = box;
        widget.shape = Fitted(std::move(widget.shape), box);
    }
    return widgets;
}

} // namespace hangman::layout
