#pragma once

#include "engine/SceneBuilder.hpp"

namespace hangman::scenes {

void BuildEnglishBinaryRound(engine::SceneBuilder& builder);
void BuildHungarianBinaryRound(engine::SceneBuilder& builder);

} // namespace hangman::scenes
