// SPDX-License-Identifier: MIT
#pragma once

#include "engine/ObjectNode.hpp"
#include "engine/Scene.hpp"
#include "layout/RoundBoardLayout.hpp"
#include "platform/Controller.hpp"
#include "rounds/RoundBoard.hpp"

#include <array>

namespace hangman::layout {

// Keeps the letter slots of the word centred, and as large as the canvas and the word's length allow.
class WordCentring final : public platform::Controller {
public:
    WordCentring(platform::SceneHost& host, engine::Scene& scene) : Controller(host), scene_(scene) {
        // The scene keeps the layout no longer than its controllers, and calls it only while they live.
        scene_.AddCanvasLayout([this](engine::Scene&, engine::CanvasSize) { Centre(); });
    }

    std::array<engine::ObjectNode*, rounds::kLetterSlots> slots{};

    void Centre() {
        std::size_t shown = 0;
        while (shown < slots.size() && slots[shown]->IsActive()) {
            ++shown;
        }
        for (std::size_t i = 0; i < shown; ++i) {
            const engine::Rect place = SlotRect(i, shown, scene_.Canvas());
            const engine::Rect& now = slots[i]->Look().rect;
            if (place.x != now.x || place.y != now.y || place.w != now.w || place.h != now.h) {
                slots[i]->Relayout(place, engine::Anchor::Top, slots[i]->Look().shape);
            }
        }
    }

private:
    void Start() override { Centre(); }
    void Update() override { Centre(); }

    engine::Scene& scene_;
};

} // namespace hangman::layout
