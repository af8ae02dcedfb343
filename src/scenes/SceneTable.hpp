#pragma once

#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// Every scene of the game under its build index. The services must outlive the table.
engine::SceneTable GameScenes(const SceneServices& services);

} // namespace hangman::scenes
