// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controller.hpp"
#include "rounds/InLanguage.hpp"
#include "rounds/LetterRound.hpp"
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::rounds {

// The letter round of any language; InLanguage gives it the banks of one.
class AnyLetterGame : public platform::Controller {
public:
    RoundBoard& Board() { return round_.board; }
    // Shown when the round starts, where the language's guess box is its gameAnswer.
    platform::SceneObject* gameAnswer = nullptr;

    void GetAnswer() { round_.GetAnswer(); }
    void ReStartGame() { round_.ReStartGame(); }
    void Description() { round_.board.Description(); }
    void CreateAndLoadRewardedAd() { rewardedAd_.CreateAndLoadRewardedAd(); }

    std::optional<platform::StateSection> Snapshot() const override { return round_.board.Snapshot(); }

protected:
    AnyLetterGame(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units,
                  BankPair banks, const content::Language& language);

    void Awake() override { round_.board.LookUp(); }

private:
    void Start() override;
    void Update() override { round_.Update(); }

    LetterRound round_;
    RoundRewardedAd rewardedAd_;
};

using MainGameScript = InLanguage<content::English, AnyLetterGame>;
using MainGameHuScript = InLanguage<content::Hungarian, AnyLetterGame>;

} // namespace hangman::rounds
