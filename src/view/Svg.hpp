// SPDX-License-Identifier: MIT
#pragma once

#include "view/DrawList.hpp"

#include <string>

namespace hangman::view {

// The draw list as an SVG document of its size: the same shapes, joints, ends and colours, so that a
// drawing made for pixels scales to any size (the desktop's scalable icon).
std::string SvgDocument(const DrawList& drawing);

} // namespace hangman::view
