// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Geometry.hpp"
#include "layout/Widgets.hpp"

#include <string>
#include <vector>

namespace hangman::layout {

// The gallows and the figure's six parts (HangmanPart0 to 5), their names after the prefix, drawn into
// box and standing on its bottom edge. At its natural size the drawing fills kNaturalFigureArea.
struct FigureDrawing {
    std::string prefix{};
    std::string parent{};
    engine::Rect box{};
    view::StyleId figureStyle = view::StyleId::Figure;
};

inline constexpr engine::Rect kNaturalFigureArea{16, 106, 168, 182};

std::vector<Widget> FigureWidgets(const FigureDrawing& drawing);

} // namespace hangman::layout
