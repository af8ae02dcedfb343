#pragma once

#include "content/Language.hpp"

namespace hangman::testing {

// Five German words, played in letter rounds only.
const content::Language& German();

} // namespace hangman::testing
