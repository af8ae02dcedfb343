// SPDX-License-Identifier: MIT
#pragma once

#include "json/Value.hpp"

#include <optional>
#include <string_view>

namespace hangman::json {

// Deeper nesting is refused: each level costs stack to read, write and free, and indents every line
// written inside it (a hostile file would be written hundreds of times its size). The game's own
// documents nest four deep.
inline constexpr int kMaxDepth = 128;

// The value a text holds, read by nlohmann's rules: RFC 8259 after an optional UTF-8 byte order mark,
// a whole number that fits neither 64-bit integer read as a double, a key given twice kept in its first
// place with its last value. None when the text is not JSON, or nests deeper than kMaxDepth.
std::optional<Value> Parse(std::string_view text);

} // namespace hangman::json
