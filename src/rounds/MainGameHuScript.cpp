#include "rounds/MainGameHuScript.hpp"

#include "content/Language.hpp"

namespace hangman::rounds {

MainGameHuScript::MainGameHuScript(platform::SceneHost& host, platform::AdService& ads,
                                   const platform::AdUnits& units)
    : Controller(host),
      round_(host, {wordBankHu.words, descriptionBankHu.description}, content::Hungarian().letterRound),
      rewardedAd_(ads, units) {}

void MainGameHuScript::Awake() {
    round_.board.LookUp();
    wordBankHu.InitializeString();
    descriptionBankHu.InitializeString();
}

void MainGameHuScript::Start() {
    gameAnswer->SetActive(true);
    round_.Start();
}

} // namespace hangman::rounds
