#pragma once

#include "engine/SceneBuilder.hpp"
#include "menu/MainMenu.hpp"
#include "scenes/KeyBindings.hpp"
#include "scenes/RoundBoardLayout.hpp"

namespace hangman::scenes {

// Binds a round controller's board and the buttons every round scene has: submit, hide hint,
// new round and menu (on the board and in the result panel), with Enter and Escape.
template <class Round>
void WireRoundControls(engine::SceneBuilder& builder, Round& round, menu::MainMenu& mainMenu) {
    BindRoundBoard(builder, round.Board());
    builder.OnPress("SubmitButton", [&round] { round.GetAnswer(); });
    builder.OnPress("HideHintButton", [&round] { round.Description(); });
    OnNewRound(builder, [&round] { round.ReStartGame(); });
    OnMenu(builder, [&mainMenu] { mainMenu.GameMenuButton(); });
    BindRoundKeys(builder.GetScene());
}

} // namespace hangman::scenes
