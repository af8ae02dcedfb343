#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// Every scene of the game under its build index. The services must outlive the table.
engine::SceneTable GameScenes(const SceneServices& services);

// The language a scene speaks; the menu speaks the first of the game's languages.
const content::Language& SceneLanguage(int buildIndex);

} // namespace hangman::scenes
