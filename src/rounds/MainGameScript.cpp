#include "rounds/MainGameScript.hpp"

#include "content/Language.hpp"

namespace hangman::rounds {

MainGameScript::MainGameScript(platform::SceneHost& host, platform::AdService& ads,
                               const platform::AdUnits& units)
    : Controller(host),
      round_(host, {wordBank.words, descriptionBank.description}, content::English().letterRound),
      rewardedAd_(ads, units) {}

void MainGameScript::Awake() {
    round_.board.LookUp();
    wordBank.InitializeString();
    descriptionBank.InitializeString();
}

} // namespace hangman::rounds
