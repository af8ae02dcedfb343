#include "rounds/LetterKeys.hpp"

namespace hangman::rounds {

void LetterKeys::Start() {
    ShowCapitals(false);
    ClearMarks();
}

void LetterKeys::ShowCapitals(bool capitals) {
    smallLetters->SetActive(!capitals);
    capitalLetters->SetActive(capitals);
}

void LetterKeys::Shift() { ShowCapitals(!capitalLetters->IsActive()); }

void LetterKeys::AfterLetter() { ShowCapitals(false); }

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
