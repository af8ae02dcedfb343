#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "rounds/RoundBoard.hpp"

#include <functional>

namespace hangman::scenes {

// The parts of the board every round scene has: top bar, gallows and figure, wrong letters, hint,
// letter slots. The input area below the slots is each round's own; the result panel goes last, on top.
// The help line is the round's own: how to guess in it.
void AddRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                   const platform::Text& help);
void AddResultPanel(engine::SceneBuilder& builder, const content::Language& language);

// Binds the board's public fields to the objects of the scene.
void BindRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                    rounds::RoundBoard& board);

// The handlers of the new-round and menu buttons, on the board and in the result panel alike.
void OnNewRound(engine::SceneBuilder& builder, const std::function<void()>& handler);
void OnMenu(engine::SceneBuilder& builder, const std::function<void()>& handler);

// The letter slots, centred as a word; and the y coordinate below them, where a round's input area
// starts. The slots and everything below them stay with the bottom of a taller canvas.
inline constexpr float kSlotWidth = 28.0F;
inline constexpr float kSlotGap = 3.2F;
inline constexpr float kSlotTop = 376.0F;
inline constexpr float kSlotHeight = 44.0F;
inline constexpr float kInputAreaTop = 428.0F;
// The left edge of slot index when the word has this many letters.
float SlotX(std::size_t index, std::size_t shown);

} // namespace hangman::scenes
