// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "engine/ObjectNode.hpp"
#include "scenes/SceneServices.hpp"

#include <span>
#include <vector>

namespace hangman::scenes {

// The menu's own texts, which it shows in every language of the game: each language's words for
// them, joined; and, for a screen reader, the same in pieces, each in its language, without the
// symbols that join them on screen.
struct MenuCaptions {
    using Parts = std::vector<engine::NamePart>;
    platform::Text title;    // the game's name in the first language
    platform::Text window;   // in the first two: "Hangman · Akasztófa", as a window's title says it
    platform::Text subtitle; // its name in the others, and the languages: "Akasztófa · English & Magyar"
    Parts subtitleParts;
    platform::Text quit; // "Quit · Kilépés"
    Parts quitParts;
    platform::Text statistics;
    Parts statisticsParts;
    platform::Text close;
    Parts closeParts;
    // The motion button's captions, a line a language.
    platform::Text motionSystem;
    platform::Text motionOn;
    platform::Text motionOff;
    Parts motionSystemParts;
    Parts motionOnParts;
    Parts motionOffParts;
    // What a screen reader calls the statistics card's buttons that turn to the round kind before and
    // after, where the kinds take turns.
    Parts previousParts;
    Parts nextParts;
    // The sound switch over the menu.
    Parts soundParts;
};

MenuCaptions CaptionsOf(std::span<const content::Language* const> languages);

// The languages of the scenes, in the menu's order.
std::vector<const content::Language*> LanguagesOf(const SceneRegistry& scenes);

} // namespace hangman::scenes
