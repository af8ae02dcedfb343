#pragma once

#include "platform/Text.hpp"

namespace hangman::content {

// The menu's own texts, which stand above every language.
struct MenuTexts {
    platform::TextView title;
    platform::TextView subtitle;
    platform::TextView quit;
    // The statistics card: its button, its title and its close button.
    platform::TextView statistics;
    platform::TextView close;
    // The card's motion button, one caption for each choice (as the system says, shown, kept still),
    // a line for each language.
    platform::TextView motionSystem;
    platform::TextView motionOn;
    platform::TextView motionOff;
};

const MenuTexts& GameMenuTexts();

} // namespace hangman::content
