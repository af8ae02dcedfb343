#pragma once

#include "platform/Text.hpp"

namespace hangman::content {

// The menu's own texts, which stand above every language.
struct MenuTexts {
    platform::Text title;
    platform::Text subtitle;
    platform::Text quit;
    // The statistics card: its button, its title and its close button.
    platform::Text statistics;
    platform::Text close;
};

const MenuTexts& GameMenuTexts();

} // namespace hangman::content
