#pragma once

#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

void BuildEnglishLetterRound(engine::SceneBuilder& builder, const SceneServices& services);
void BuildHungarianLetterRound(engine::SceneBuilder& builder, const SceneServices& services);

} // namespace hangman::scenes
