#pragma once

#include "menu/SceneIndex.hpp"
#include "platform/Controller.hpp"

namespace hangman::menu {

// Moves the player between the scenes; each handler asks for one scene by its build index.
class MainMenu final : public platform::Controller {
public:
    using Controller::Controller;

    void GameMenuButton() { Load(SceneIndex::Menu); }
    void NormalGame() { Load(SceneIndex::EnglishLetters); }
    void BinaryGame() { Load(SceneIndex::EnglishBinary); }
    void NormalGameHu() { Load(SceneIndex::HungarianLetters); }
    void BinaryGameHu() { Load(SceneIndex::HungarianBinary); }
    // Any round of any language, by its build index.
    void LoadRound(int buildIndex) { Host().LoadScene(buildIndex); }

private:
    void Load(SceneIndex scene) { LoadRound(BuildIndex(scene)); }
};

} // namespace hangman::menu
