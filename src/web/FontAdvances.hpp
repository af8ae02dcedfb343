// SPDX-License-Identifier: MIT
#pragma once

#include "view/FontWeight.hpp"

#include <span>

namespace hangman::web {

// The advance width of a character in the page's font, in ems.
struct FontAdvance {
    char32_t codePoint;
    float ems;
};

// Every character of the bundled face, in order of code point: made at build time from the font.
std::span<const FontAdvance> FontAdvances(view::FontWeight weight);

} // namespace hangman::web
