// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene.hpp"

#include <string>

namespace hangman::layout {

// Enter submits (or starts a new round from the result panel); Escape goes to the menu.
void BindRoundKeys(engine::Scene& scene);
void BindLetterKey(engine::Scene& scene, char letter, const std::string& buttonName);

} // namespace hangman::layout
