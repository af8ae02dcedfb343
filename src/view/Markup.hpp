// SPDX-License-Identifier: MIT
#pragma once

#include "view/Color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::view {

// A piece of label text in one colour; no colour means the style's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
};

// Reads the colour mark-up <color=NAME>...</color> (nestable). Unknown mark-up stays as plain text.
std::vector<TextRun> ParseMarkup(std::string_view utf8);

std::optional<Color> NamedColor(std::string_view name);

} // namespace hangman::view
