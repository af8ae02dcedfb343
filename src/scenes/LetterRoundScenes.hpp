#pragma once

#include "engine/SceneBuilder.hpp"

namespace hangman::scenes {

void BuildEnglishLetterRound(engine::SceneBuilder& builder);
void BuildHungarianLetterRound(engine::SceneBuilder& builder);

} // namespace hangman::scenes
