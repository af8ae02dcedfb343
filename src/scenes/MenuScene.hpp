// SPDX-License-Identifier: MIT
#pragma once

#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

void BuildMenu(engine::SceneBuilder& builder, const SceneServices& services);

} // namespace hangman::scenes
