#pragma once

#include "engine/Engine.hpp"

namespace hangman::scenes {

// The speaker in the top right corner, above everything, ads included: it switches the sound off and on.
void AddSoundButton(engine::SceneBuilder& builder, engine::Engine& engine);

} // namespace hangman::scenes
