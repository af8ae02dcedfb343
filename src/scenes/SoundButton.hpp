// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"

#include <functional>

namespace hangman::scenes {

// The speaker at the right end of the banner's band, above everything, ads included: it switches the sound
// off and on. changed hears each press, with the setting it made.
void AddSoundButton(engine::SceneBuilder& builder, engine::Engine& engine,
                    std::function<void(bool on)> changed);

} // namespace hangman::scenes
