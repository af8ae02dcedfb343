#pragma once

#include "platform/Controller.hpp"

namespace hangman::menu {

// Moves the player between the scenes; each handler asks for one scene by its build index.
class MainMenu final : public platform::Controller {
public:
    using Controller::Controller;

    void GameMenuButton() { Host().LoadScene(0); }
    void NormalGame() { Host().LoadScene(1); }
    void BinaryGame() { Host().LoadScene(2); }
    void NormalGameHu() { Host().LoadScene(3); }
    void BinaryGameHu() { Host().LoadScene(4); }
};

} // namespace hangman::menu
