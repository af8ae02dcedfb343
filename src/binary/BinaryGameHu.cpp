#include "binary/BinaryGameHu.hpp"

#include "content/Language.hpp"

namespace hangman::binary {

BinaryGameHu::BinaryGameHu(platform::SceneHost& host, platform::AdService& ads,
                           const platform::AdUnits& units)
    : Controller(host),
      round_(host, {wordBank.words, descriptionBank.description}, content::Hungarian().binaryRound),
      rewardedAd_(ads, units) {}

void BinaryGameHu::Awake() {
    round_.board.LookUp();
    wordBank.InitializeString();
    descriptionBank.InitializeString();
}

} // namespace hangman::binary
