#pragma once

#include "engine/SceneBuilder.hpp"

namespace hangman::scenes {

// Every scene of the game under its build index.
engine::SceneTable GameScenes();

} // namespace hangman::scenes
