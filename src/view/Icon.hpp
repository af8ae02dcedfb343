// SPDX-License-Identifier: MIT
#pragma once

#include "view/DrawList.hpp"

namespace hangman::view {

// The game's icon, drawn by the program: the gallows and the figure on a navy tile. A maskable icon
// fills the whole square and keeps its drawing inside the middle 80 %, where every mask shape shows it.
enum class IconShape { Rounded, Maskable };

DrawList IconDrawing(int size, IconShape shape = IconShape::Rounded);

} // namespace hangman::view
