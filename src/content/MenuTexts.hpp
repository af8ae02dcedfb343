#pragma once

#include "platform/Text.hpp"

namespace hangman::content {

// The menu's own texts, which stand above every language.
struct MenuTexts {
    platform::Text title;
    platform::Text subtitle;
    platform::Text quit;
};

const MenuTexts& GameMenuTexts();

} // namespace hangman::content
