// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "scenes/SceneServices.hpp"

#include <span>
#include <vector>

namespace hangman::scenes {

// The menu's own texts, which it shows in every language of the game: each language's words for
// them, joined.
struct MenuCaptions {
    platform::Text title;    // the game's name in the first language
    platform::Text subtitle; // its name in the others, and the languages: "Akasztófa · English & Magyar"
    platform::Text quit;     // "Quit · Kilépés"
    platform::Text statistics;
    platform::Text close;
    // The motion button's captions, a line a language.
    platform::Text motionSystem;
    platform::Text motionOn;
    platform::Text motionOff;
    // What a screen reader calls the statistics card's buttons that turn to the round kind before and
    // after, where the kinds take turns.
    platform::Text previous;
    platform::Text next;
};

MenuCaptions CaptionsOf(std::span<const content::Language* const> languages);

// The languages of the scenes, in the menu's order.
std::vector<const content::Language*> LanguagesOf(const SceneRegistry& scenes);

} // namespace hangman::scenes
