#include "rounds/LetterKeys.hpp"

namespace hangman::rounds {

void LetterKeys::Start() {
    Show(Layer::Small);
    ClearMarks();
}

void LetterKeys::Show(Layer layer) {
    smallLetters->SetActive(layer == Layer::Small);
    capitalLetters->SetActive(layer == Layer::Capital);
}

void LetterKeys::Shift() { Show(capitalLetters->IsActive() ? Layer::Small : Layer::Capital); }

void LetterKeys::AfterLetter() { Show(Layer::Small); }

void LetterKeys::MarkSubmittedGuess() {
    auto key = keys.find(guessLabel->GetText());
    if (key != keys.end()) {
        key->second->SetInteractable(false);
    }
}

void LetterKeys::ClearMarks() {
    for (auto& [letter, button] : keys) {
        button->SetInteractable(true);
    }
}

} // namespace hangman::rounds
