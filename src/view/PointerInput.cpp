#include "view/PointerInput.hpp"

namespace hangman::view {

void PointerInput::Down(const engine::Engine& engine, engine::Point at) {
    state_.speakerHeld = kSpeakerButton.Contains(at);
    state_.pressed = state_.speakerHeld ? nullptr : engine.ButtonAt(at);
    state_.hovered = state_.pressed;
}

void PointerInput::Move(const engine::Engine& engine, engine::Point at) {
    state_.hovered = engine.ButtonAt(at);
}

PointerInput::Outcome PointerInput::Up(engine::Engine& engine, engine::Point at) {
    Outcome outcome = Outcome::None;
    if (state_.speakerHeld && kSpeakerButton.Contains(at)) {
        outcome = Outcome::Speaker;
    } else if (state_.pressed != nullptr && engine.ButtonAt(at) == state_.pressed) {
        engine.QueuePress(state_.pressed->Name());
        outcome = Outcome::Pressed;
    }
    state_.speakerHeld = false;
    state_.pressed = nullptr;
    state_.hovered = engine.ButtonAt(at);
    return outcome;
}

} // namespace hangman::view
