// SPDX-License-Identifier: MIT
#pragma once

#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// The card that the menu's StatsButton opens, with every round kind side by side, each in
// its own language, and a bar chart of its wins by misses. The card is a dialog; Close or Escape
// closes it.
void AddStatisticsCard(engine::SceneBuilder& builder, const SceneServices& services);

} // namespace hangman::scenes
