// SPDX-License-Identifier: MIT
#include "rounds/LetterGame.hpp"

namespace hangman::rounds {

AnyLetterGame::AnyLetterGame(platform::SceneHost& host, platform::AdService& ads,
                             const platform::AdUnits& units, BankPair banks,
                             const content::Language& language)
    : Controller(host), round_(host, banks, language.letterRound), rewardedAd_(ads, units) {}

void AnyLetterGame::Start() {
    if (gameAnswer != nullptr) {
        gameAnswer->SetActive(true);
    }
    round_.Start();
}

} // namespace hangman::rounds
