// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controller.hpp"

namespace hangman::rounds {

// The letter key: every on-screen letter key calls alphabetFunction with its own letter.
class Keyboard final : public platform::Controller {
public:
    using Controller::Controller;

    platform::TextLabel* btnCharacter = nullptr;

    void alphabetFunction(const platform::Text& alphabet) { btnCharacter->SetText(alphabet); }
};

} // namespace hangman::rounds
