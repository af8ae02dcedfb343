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

// The value a JSON text holds (RFC 8259), after an optional UTF-8 byte order mark (which the RFC lets a
// reader ignore; an editor may have added one) and before nothing but white space. A whole number that
// fits neither 64-bit integer is read as a double, and one beyond a double's range is kept as its text;
// a lone surrogate escape reads as U+FFFD; a key given twice keeps its first place and takes its last
// value. None when the text is not JSON, or nests deeper than kMaxDepth.
std::optional<Value> Parse(std::string_view text);

} // namespace hangman::json
