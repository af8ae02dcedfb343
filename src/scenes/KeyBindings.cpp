#include "scenes/KeyBindings.hpp"

namespace hangman::scenes {

void BindRoundKeys(engine::Scene& scene) {
    scene.BindKey("Enter", {"SubmitButton", "ResultNewRoundButton"});
    scene.BindKey("Escape", {"MenuButton", "ResultMenuButton"});
}

void BindLetterKey(engine::Scene& scene, char letter, const std::string& buttonName) {
    scene.BindKey(std::string(1, letter), {buttonName});
}

} // namespace hangman::scenes
