// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"

#include <span>
#include <string>

namespace hangman::session {

// Every character the scenes can draw for these languages, each once and in order: their words in both
// cases, hints, keys with their capitals and every caption, the menu's, the ads', the binary codes,
// the numbers and the scenes' own marks. Mark-up and "{}" are not drawn. The page's fonts hold these.
std::u16string DrawnCharacters(std::span<const content::Language* const> languages);

// Those of the game's own languages.
std::u16string GameDrawnCharacters();

} // namespace hangman::session
