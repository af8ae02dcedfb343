#pragma once

#include "engine/ObjectNode.hpp"
#include "platform/Controller.hpp"
#include "rounds/RoundBoard.hpp"
#include "scenes/RoundBoardLayout.hpp"

#include <array>

namespace hangman::scenes {

// Keeps the letter slots of the word centred on the canvas, however long the word is.
class WordCentring final : public platform::Controller {
public:
    using Controller::Controller;

    std::array<engine::ObjectNode*, rounds::kLetterSlots> slots{};

    void Centre() {
        std::size_t shown = 0;
        while (shown < slots.size() && slots[shown]->IsActive()) {
            ++shown;
        }
        for (std::size_t i = 0; i < shown; ++i) {
            slots[i]->MoveTo(SlotX(i, shown));
        }
    }

private:
    void Start() override { Centre(); }
    void Update() override { Centre(); }
};

} // namespace hangman::scenes
