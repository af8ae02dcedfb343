#include "binary/BinaryGame.hpp"

#include "content/Language.hpp"

namespace hangman::binary {

BinaryGame::BinaryGame(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units)
    : Controller(host),
      round_(host, {wordBank.words, descriptionBank.description}, content::English().binaryRound),
      rewardedAd_(ads, units) {}

void BinaryGame::Awake() {
    round_.board.LookUp();
    wordBank.InitializeString();
    descriptionBank.InitializeString();
}

} // namespace hangman::binary
