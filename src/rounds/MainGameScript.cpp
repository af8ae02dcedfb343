#include "rounds/MainGameScript.hpp"

#include "rounds/LetterRoundMessages.hpp"

namespace hangman::rounds {

MainGameScript::MainGameScript(platform::SceneHost& host)
    : Controller(host), round_(host, {wordBank.words, descriptionBank.description}, kEnglishLetterMessages) {}

void MainGameScript::Awake() {
    round_.board.LookUp();
    wordBank.InitializeString();
    descriptionBank.InitializeString();
}

} // namespace hangman::rounds
