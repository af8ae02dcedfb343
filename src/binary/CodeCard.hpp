// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controller.hpp"

namespace hangman::binary {

// The card with the codes of the capitals A to Z, opened on demand and closed again.
class CodeCard final : public platform::Controller {
public:
    using Controller::Controller;

    platform::SceneObject* card = nullptr;

    void Open() { card->SetActive(true); }
    void Close() { card->SetActive(false); }

private:
    void Start() override { Close(); }
};

} // namespace hangman::binary
