#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "rounds/RoundBoard.hpp"

#include <functional>

namespace hangman::scenes {

// The parts of the board every round scene has: top bar, gallows and figure, wrong letters, hint,
// letter slots. The input area below the slots is each round's own; the result panel goes last, on top.
void AddRoundBoard(engine::SceneBuilder& builder, const content::BoardTexts& texts);
void AddResultPanel(engine::SceneBuilder& builder, const content::BoardTexts& texts);

// Binds the board's public fields to the objects of the scene.
void BindRoundBoard(engine::SceneBuilder& builder, rounds::RoundBoard& board);

// The handlers of the new-round and menu buttons, on the board and in the result panel alike.
void OnNewRound(engine::SceneBuilder& builder, const std::function<void()>& handler);
void OnMenu(engine::SceneBuilder& builder, const std::function<void()>& handler);

// The y coordinate below the letter slots, where a round's input area starts.
inline constexpr float kInputAreaTop = 432.0F;

} // namespace hangman::scenes
