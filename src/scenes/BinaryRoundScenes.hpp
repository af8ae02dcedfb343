#pragma once

#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

void BuildEnglishBinaryRound(engine::SceneBuilder& builder, const SceneServices& services);
void BuildHungarianBinaryRound(engine::SceneBuilder& builder, const SceneServices& services);

} // namespace hangman::scenes
