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
    // The card's motion button, one caption for each choice (as the system says, shown, kept still),
    // a line for each language.
    platform::Text motionSystem;
    platform::Text motionOn;
    platform::Text motionOff;
};

const MenuTexts& GameMenuTexts();

} // namespace hangman::content
