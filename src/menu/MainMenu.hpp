// SPDX-License-Identifier: MIT
#pragma once

#include "content/Languages.hpp"
#include "platform/Controller.hpp"

#include <array>
#include <functional>
#include <vector>

namespace hangman::menu {

// The game opens on the menu, the first of its scenes.
inline constexpr int kMenuScene = 0;

// Moves the player between the scenes: back to the menu, or into one of the rounds it offers.
class MainMenu final : public platform::Controller {
public:
    using Controller::Controller;

    // A round the menu offers, with its build index.
    struct Round {
        const content::Language* language;
        content::RoundKind kind;
        int scene;
    };
    std::vector<Round> rounds;

    void GameMenuButton() { Host().LoadScene(kMenuScene); }
    void NormalGame() { LoadRound(content::English(), content::RoundKind::Letters); }
    void BinaryGame() { LoadRound(content::English(), content::RoundKind::Binary); }
    void NormalGameHu() { LoadRound(content::Hungarian(), content::RoundKind::Letters); }
    void BinaryGameHu() { LoadRound(content::Hungarian(), content::RoundKind::Binary); }
    // Any round of any language; a round the menu does not offer loads nothing.
    void LoadRound(const content::Language& language, content::RoundKind kind) {
        for (const Round& round : rounds) {
            if (round.language == &language && round.kind == kind) {
                Host().LoadScene(round.scene);
                return;
            }
        }
    }
};

// The handler a round's button calls: the named one of the rounds that have one, else LoadRound.
inline std::function<void()> RoundHandler(MainMenu& menu, const content::Language& language,
                                          content::RoundKind kind) {
    struct Named {
        content::LanguageOf language;
        content::RoundKind kind;
        void (MainMenu::*handler)();
    };
    static constexpr std::array<Named, 4> kNamed{{
        {content::English, content::RoundKind::Letters, &MainMenu::NormalGame},
        {content::English, content::RoundKind::Binary, &MainMenu::BinaryGame},
        {content::Hungarian, content::RoundKind::Letters, &MainMenu::NormalGameHu},
        {content::Hungarian, content::RoundKind::Binary, &MainMenu::BinaryGameHu},
    }};
    for (const Named& named : kNamed) {
        if (&named.language() == &language && named.kind == kind) {
            return [&menu, handler = named.handler] { (menu.*handler)(); };
        }
    }
    return [&menu, &language, kind] { menu.LoadRound(language, kind); };
}

} // namespace hangman::menu
