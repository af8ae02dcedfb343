// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controller.hpp"

#include <vector>

namespace hangman::menu {

// Shows and hides the menu's language panels; any of them can be shown at once.
class MainMenuManager final : public platform::Controller {
public:
    using Controller::Controller;

    // Every language's panel, in the menu's order.
    std::vector<platform::SceneObject*> panels;
    // The English and the Hungarian one among them.
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* panelHu = nullptr;
    // Shown while no panel is.
    platform::SceneObject* picture = nullptr;

    void Enpanel() { ShowPanel(*panel); }
    void Hupanel() { ShowPanel(*panelHu); }
    void ShowPanel(platform::SceneObject& languagePanel) {
        languagePanel.SetActive(true);
        if (picture != nullptr) {
            picture->SetActive(false);
        }
    }
    void ReturnMainmenu() {
        if (picture != nullptr) {
            picture->SetActive(true);
        }
        for (platform::SceneObject* shown : panels) {
            shown->SetActive(false);
        }
    }

private:
    void Start() override { ReturnMainmenu(); }
};

} // namespace hangman::menu
