// SPDX-License-Identifier: MIT
#pragma once

#include "binary/BinaryRound.hpp"
#include "platform/Controller.hpp"
#include "rounds/InLanguage.hpp"
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::binary {

// The binary round of any language; InLanguage gives it the banks of one.
class AnyBinaryGame : public platform::Controller {
public:
    BinaryRound& Round() { return round_; }
    rounds::RoundBoard& Board() { return round_.board; }

    void alphabetFunction(const platform::Text& alphabet) { round_.alphabetFunction(alphabet); }
    void DeleteDigit() { round_.DeleteDigit(); }
    void GetAnswer() { round_.GetAnswer(); }
    void ReStartGame() { round_.ReStartGame(); }
    void Description() { round_.board.Description(); }
    void CreateAndLoadRewardedAd() { rewardedAd_.CreateAndLoadRewardedAd(); }

    std::optional<platform::StateSection> Snapshot() const override { return round_.Snapshot(); }

protected:
    AnyBinaryGame(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units,
                  rounds::BankPair banks, const content::Language& language)
        : Controller(host), round_(host, banks, language.binaryRound), rewardedAd_(ads, units) {}

    void Awake() override { round_.board.LookUp(); }

private:
    void Start() override { round_.Start(); }
    void Update() override { round_.Update(); }

    BinaryRound round_;
    rounds::RoundRewardedAd rewardedAd_;
};

using BinaryGame = rounds::InLanguage<content::English, AnyBinaryGame>;
using BinaryGameHu = rounds::InLanguage<content::Hungarian, AnyBinaryGame>;

} // namespace hangman::binary
