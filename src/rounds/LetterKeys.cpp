// SPDX-License-Identifier: MIT
#include "rounds/LetterKeys.hpp"

#include "rounds/Readings.hpp"

namespace hangman::rounds {

void LetterKeys::Start() {
    if (helpLine != nullptr) {
        help_ = helpLine->GetText();
        spokenHelp_ = helpLine->Owner().AccessibleName();
    }
    Show(Layer::Small);
    ClearMarks();
    Update();
}

void LetterKeys::Show(Layer layer) {
    smallLetters->SetActive(layer == Layer::Small);
    capitalLetters->SetActive(layer == Layer::Capital);
    if (shiftKey != nullptr) {
        shiftKey->SetPressed(layer == Layer::Capital);
    }
}

void LetterKeys::Shift() { Show(capitalLetters->IsActive() ? Layer::Small : Layer::Capital); }

void LetterKeys::AfterLetter() {
    Show(Layer::Small);
    Update();
    if (speech != nullptr) {
        Host().Announce(LetterReading(*speech, guessLabel->GetText()), platform::SceneHost::Said::Echo);
    }
}

void LetterKeys::MarkSubmittedGuess() {
    if (board != nullptr && board->Decided()) {
        return; // a guess after the round ended in this frame is no guess
    }
    const platform::Text& guess = guessLabel->GetText();
    if (guess.empty() && guessBox != nullptr && helpLine != nullptr) {
        Host().StartRoutine(Remind(pickFirst, pickFirst));
    }
    auto key = keys.find(guess);
    if (key != keys.end()) {
        key->second->SetInteractable(false);
        const bool found = board != nullptr && board->Answer().find(guess) != platform::Text::npos;
        key->second->Owner().SetMark(found ? platform::Mark::Hit : platform::Mark::Miss);
        if (speech != nullptr) {
            key->second->Owner().SetAccessibleName(platform::Filled(
                found ? speech->found : speech->missed, u"letter", LetterReading(*speech, guess)));
        }
    }
}

void LetterKeys::AlreadyTried(const platform::Text& letter) {
    if (guessBox == nullptr || helpLine == nullptr || alreadyTried.empty()) {
        return;
    }
    const platform::Text reading = speech != nullptr ? LetterReading(*speech, letter) : letter;
    Host().StartRoutine(Remind(platform::Filled(alreadyTried, u"letter", letter),
                               platform::Filled(alreadyTried, u"letter", reading)));
}

platform::Routine LetterKeys::Remind(platform::Text message, platform::Text announcement) {
    const std::uint64_t reminder = ++reminders_;
    helpLine->SetText(message);
    helpLine->Owner().SetAccessibleName(announcement);
    guessBox->SetMark(platform::Mark::Miss);
    Host().Announce(announcement);
    co_await platform::WaitSeconds{kPickFirstSeconds};
    if (reminder == reminders_) { // a later reminder restores the help line itself
        helpLine->SetText(help_);
        helpLine->Owner().SetAccessibleName(spokenHelp_);
        guessBox->SetMark(platform::Mark::None);
    }
}

void LetterKeys::ClearGuess() {
    guessLabel->SetText(platform::Text{});
    Update();
    if (speech != nullptr) {
        Host().Announce(speech->nothingPicked, platform::SceneHost::Said::Echo);
    }
}

void LetterKeys::Update() {
    if (clearButton != nullptr) {
        clearButton->SetActive(!guessLabel->GetText().empty());
    }
}

void LetterKeys::ClearMarks() {
    for (auto& [letter, button] : keys) {
        button->SetInteractable(true);
        button->Owner().SetMark(platform::Mark::None);
        if (speech != nullptr) {
            button->Owner().SetAccessibleName(LetterReading(*speech, letter));
        }
    }
}

} // namespace hangman::rounds
