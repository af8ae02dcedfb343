// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "layout/CanvasColumns.hpp"
#include "rounds/RoundBoard.hpp"

#include <functional>

namespace hangman::layout {

// The parts of the board every round scene has: top bar, gallows and figure, wrong letters, hint,
// letter slots. The input area below the slots is each round's own; the result panel goes last, on top.
// The help line is the round's own: how to guess in it.
void AddRoundBoard(engine::SceneBuilder& builder, const content::Language& language, platform::TextView help);
void AddResultPanel(engine::SceneBuilder& builder, const content::Language& language);

// Binds the board's public fields to the objects of the scene.
void BindRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                    rounds::RoundBoard& board);

// The handlers of the new-round and menu buttons, on the board and in the result panel alike.
void OnNewRound(engine::SceneBuilder& builder, const std::function<void()>& handler);
void OnMenu(engine::SceneBuilder& builder, const std::function<void()>& handler);

// The letter slots as drawn for 360 x 640, and the y coordinate below them where a round's input area
// starts. On a taller canvas the input area stays with the bottom and the rest of the extra height goes
// to the figure and the slots.
inline constexpr float kSlotWidth = 28.0F;
inline constexpr float kSlotGap = 3.2F;
inline constexpr float kSlotTop = 376.0F;
inline constexpr float kSlotHeight = 44.0F;
inline constexpr float kInputAreaTop = 428.0F;
// Slot index when the word has this many letters, centred as a word.
engine::Rect SlotRect(std::size_t index, std::size_t shown, engine::CanvasSize canvas);
// The row the word's slots stay within, read as one text.
engine::Rect WordRow(engine::CanvasSize canvas);
// Where a round's own input goes: below the slots upright, under them in the right column in landscape.
engine::Rect InputArea(engine::CanvasSize canvas);

} // namespace hangman::layout
