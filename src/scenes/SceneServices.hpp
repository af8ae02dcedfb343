// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "platform/AdService.hpp"
#include "save/Keeper.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hangman::scenes {

struct SceneServices;

using SceneBuild = void (*)(engine::SceneBuilder& builder, const SceneServices& services);

// One scene: its build index, how it is built, the language it speaks and its round (the menu has none).
struct SceneRow {
    int index;
    SceneBuild build;
    const content::Language* language;
    std::optional<content::RoundKind> round;
};

using SceneRegistry = std::vector<SceneRow>;

// What the scenes take from the program that runs them.
struct SceneServices {
    platform::AdService& ads;
    platform::AdUnits adUnits;
    // Ends the program; none where the program cannot end itself (a web page), and then the menu has
    // no quit button.
    std::function<void()> quit;
    // Every scene of the game; the menu offers their rounds.
    const SceneRegistry& scenes;
    // The player's settings and statistics.
    save::Keeper& keeper;
    // Keeps the player's choice of motion and has the front end apply it at once.
    std::function<void(save::Motion)> setMotion;
    // The language whose panel the menu opens: the one last chosen, for the first menu of a run only.
    std::function<std::optional<std::string>()> startLanguage;
};

} // namespace hangman::scenes
