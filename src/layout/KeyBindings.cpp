// SPDX-License-Identifier: MIT
#include "layout/KeyBindings.hpp"

#include <optional>

namespace hangman::layout {

// Ties keyboard keys to a scene's buttons by name, Enter and Escape to two buttons each.
void BindRoundKeys(engine::Scene& scene) {
    scene.BindKey(platform::Key::Enter, {"SubmitButton", "ResultNewRoundButton"});
    scene.BindKey(platform::Key::Escape, {"MenuButton", "ResultMenuButton"});
}

void BindLetterKey(engine::Scene& scene, char letter, const std::string& buttonName) {
    // A character without a key is left unbound and nothing is reported.
    if (const std::optional<platform::Key> key = platform::KeyForCharacter(letter)) {
        scene.BindKey(*key, {buttonName});
    }
}

} // namespace hangman::layout
