#pragma once

#include "ads/AdManager.hpp"
#include "engine/SceneBuilder.hpp"
#include "menu/MainMenu.hpp"
#include "scenes/KeyBindings.hpp"
#include "scenes/RoundBoardLayout.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// Binds a round controller's board and the buttons every round scene has: submit, hide hint,
// new round and menu (on the board and in the result panel), with Enter and Escape; and adds the
// scene's AdManager, which the hint button asks for a rewarded ad.
template <class Round>
void WireRoundControls(engine::SceneBuilder& builder, const SceneServices& services, Round& round,
                       menu::MainMenu& mainMenu) {
    BindRoundBoard(builder, round.Board());
    auto& adManager = builder.AddController<ads::AdManager>(services.ads, services.adUnits);
    adManager.descriptionTXT = &builder.Label("HintLabel");
    adManager.reward = &builder.ButtonOf("HintButton");
    builder.OnPress("HintButton", [&adManager] { adManager.CreateAndLoadRewardedAd(); });
    builder.OnPress("SubmitButton", [&round] { round.GetAnswer(); });
    builder.OnPress("HideHintButton", [&round] { round.Description(); });
    OnNewRound(builder, [&round] { round.ReStartGame(); });
    OnMenu(builder, [&mainMenu] { mainMenu.GameMenuButton(); });
    BindRoundKeys(builder.GetScene());
}

} // namespace hangman::scenes
