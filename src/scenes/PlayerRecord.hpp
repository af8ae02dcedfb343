// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "platform/StateSection.hpp"
#include "save/Keeper.hpp"
#include "scenes/SceneServices.hpp"

#include <string>

namespace hangman::scenes {

// The key of a round kind in the saved state: "english-letters" (content::LanguageKey names the language).
std::string KindKey(const content::Language& language, content::RoundKind round);

// The languages and round kinds of the scenes, as the saved state names them.
save::Catalogue CatalogueOf(const SceneRegistry& scenes);

// "Streak 3 · best 5" in the language.
platform::Text StreakLine(const content::RecordTexts& texts, const save::KindStats& stats);

// The dump's "settings" and "stats".
platform::StateSection SettingsSection(const save::State& state);
platform::StateSection StatsSection(const save::State& state, const save::Catalogue& catalogue);

} // namespace hangman::scenes
