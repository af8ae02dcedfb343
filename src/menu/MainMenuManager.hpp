#pragma once

#include "platform/Controller.hpp"

namespace hangman::menu {

// Shows and hides the menu's English and Hungarian panels; both can be shown at once.
class MainMenuManager final : public platform::Controller {
public:
    using Controller::Controller;

    platform::SceneObject* panel = nullptr;
    platform::SceneObject* panelHu = nullptr;

    void Enpanel() { panel->SetActive(true); }
    void Hupanel() { panelHu->SetActive(true); }
    void ReturnMainmenu() {
        panel->SetActive(false);
        panelHu->SetActive(false);
    }

private:
    void Start() override { ReturnMainmenu(); }
};

} // namespace hangman::menu
