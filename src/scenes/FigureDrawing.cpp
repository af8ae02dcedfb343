#include "scenes/FigureDrawing.hpp"

namespace hangman::scenes {

namespace {

using engine::Point;
using engine::Shape;

constexpr float kGallowsWidth = 5.0F;
constexpr float kFigureWidth = 4.0F;

} // namespace

std::vector<Widget> FigureWidgets(const FigureDrawing& drawing) {
    const engine::Rect& area = drawing.area;
    const float scale = area.h / kNaturalFigureArea.h;
    const auto at = [&](float x, float y) {
        return Point{area.x + (x - kNaturalFigureArea.x) * scale,
                     area.y + (y - kNaturalFigureArea.y) * scale};
    };
    const auto line = [&](Point from, Point to, float width) {
        return Shape{Shape::Kind::Polyline, {from, to}, 0, width * scale};
    };
    const Point neck = at(135, 168);
    const Point shoulders = at(135, 182);
    const Point hips = at(135, 226);
    const auto stroke = [&](const std::string& name, view::StyleId style, Shape shape) {
        return Widget{.kind = Widget::Kind::Stroke,
                      .name = drawing.prefix + name,
                      .parent = drawing.parent,
                      .rect = area,
                      .style = style,
                      .shape = std::move(shape)};
    };
    const view::StyleId gallows = view::StyleId::Gallows;
    const view::StyleId figure = drawing.figureStyle;
    return {
        stroke("Gallows", gallows, line(at(30, 280), at(170, 280), kGallowsWidth)),
        stroke("GallowsPost", gallows,
               {Shape::Kind::Polyline,
                {at(60, 280), at(60, 112), at(135, 112), at(135, 132)},
                0,
                kGallowsWidth * scale}),
        stroke("GallowsBrace", gallows, line(at(60, 142), at(90, 112), kGallowsWidth)),
        stroke("HangmanPart0", figure,
               {Shape::Kind::Circle, {at(135, 150)}, 18 * scale, kFigureWidth * scale}),
        stroke("HangmanPart1", figure, line(neck, hips, kFigureWidth)),
        stroke("HangmanPart2", figure, line(shoulders, at(112, 210), kFigureWidth)),
        stroke("HangmanPart3", figure, line(shoulders, at(158, 210), kFigureWidth)),
        stroke("HangmanPart4", figure, line(hips, at(116, 266), kFigureWidth)),
        stroke("HangmanPart5", figure, line(hips, at(154, 266), kFigureWidth)),
    };
}

} // namespace hangman::scenes
