#pragma once

#include "engine/Geometry.hpp"
#include "scenes/Widgets.hpp"

#include <string>
#include <vector>

namespace hangman::scenes {

// The gallows and the figure's six parts (HangmanPart0 to 5, after their prefix), drawn to fill area;
// at its natural size the drawing's box is 168 x 182.
struct FigureDrawing {
    std::string prefix{};
    std::string parent{};
    engine::Rect area{};
    view::StyleId figureStyle = view::StyleId::Figure;
};

inline constexpr engine::Rect kNaturalFigureArea{16, 106, 168, 182};

std::vector<Widget> FigureWidgets(const FigureDrawing& drawing);

} // namespace hangman::scenes
