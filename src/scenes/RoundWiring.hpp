// SPDX-License-Identifier: MIT
#pragma once

#include "ads/AdManager.hpp"
#include "ads/HintFlow.hpp"
#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "layout/KeyBindings.hpp"
#include "layout/RoundBoardLayout.hpp"
#include "layout/WordCentring.hpp"
#include "menu/MainMenu.hpp"
#include "scenes/PlayerRecord.hpp"
#include "scenes/SceneServices.hpp"

#include <string>

namespace hangman::scenes {

// Binds a round controller's board and the buttons every round scene has: submit, hide hint,
// new round and menu (on the board and in the result panel), with Enter and Escape; and adds the
// scene's AdManager, which the hint button asks for a rewarded ad.
template <class Round>
void WireRoundControls(engine::SceneBuilder& builder, const SceneServices& services,
                       const content::Language& language, content::RoundKind kind, Round& round,
                       menu::MainMenu& mainMenu) {
    layout::BindRoundBoard(builder, language, round.Board());
    // A round counts once it is won or lost; the result card then shows the streak it made.
    round.Board().finished =
        [&keeper = services.keeper, &texts = language.record, key = KindKey(language, kind),
         &streak = builder.Label("StreakLabel")](rounds::RoundBoard::Outcome outcome, std::int32_t misses) {
            keeper.RecordRound(key, outcome == rounds::RoundBoard::Outcome::Won, misses);
            streak.SetText(StreakLine(texts, keeper.Current().stats.at(key)));
        };
    auto& adManager = builder.AddController<ads::AdManager>(services.ads, services.adUnits);
    adManager.descriptionTXT = &builder.Label("HintLabel");
    adManager.reward = &builder.ButtonOf("HintButton");
    // The hint button asks the AdManager through the hint flow, which tells the player how it goes.
    auto& hintFlow = builder.AddController<ads::HintFlow>(language.board);
    hintFlow.adManager = &adManager;
    hintFlow.hintCaption = &builder.Label("HintButton");
    hintFlow.hintLabel = &builder.Object("HintLabel");
    hintFlow.showHintButton = &builder.Object("ShowHintButton");
    hintFlow.speech = &language.access;
    builder.OnPress("HintButton", [&hintFlow] { hintFlow.RequestHint(); });
    builder.OnPress("ShowHintButton", [&hintFlow] { hintFlow.ShowHint(); });
    builder.OnPress("SubmitButton", [&round] { round.GetAnswer(); });
    builder.OnPress("HideHintButton", [&round] { round.Description(); });
    auto& centring = builder.AddController<layout::WordCentring>(builder.GetScene());
    for (std::size_t i = 0; i < centring.slots.size(); ++i) {
        centring.slots[i] = &builder.Object("HangmanLetter" + std::to_string(i));
    }
    layout::OnNewRound(builder, [&round, &hintFlow, &centring] {
        round.ReStartGame();
        hintFlow.NewRound();
        centring.Centre();
    });
    layout::OnMenu(builder, [&mainMenu] { mainMenu.GameMenuButton(); });
    layout::BindRoundKeys(builder.GetScene());
}

} // namespace hangman::scenes
