// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controller.hpp"
#include "platform/Routine.hpp"
#include "rounds/RoundBoard.hpp"

#include <map>

namespace hangman::rounds {

// The on-screen keyboard as a phone has it: shift shows the capitals for one key press, and a key whose
// letter has been submitted in this round is marked used until the next round.
class LetterKeys final : public platform::Controller {
public:
    using Controller::Controller;

    platform::SceneObject* smallLetters = nullptr;
    platform::SceneObject* capitalLetters = nullptr;
    // The shift key, a switch that is on while the capitals show.
    platform::SceneObject* shiftKey = nullptr;
    platform::TextLabel* guessLabel = nullptr;
    // The round's board, for whether a submitted letter is in the word.
    const RoundBoard* board = nullptr;
    // What a screen reader calls the keys and says of the picked letter; null, they keep their captions.
    const content::AccessibleTexts* speech = nullptr;
    std::map<platform::Text, platform::Button*> keys;
    // Submit with no letter picked says so for a moment: the guess box flashes and the help line
    // reads pickFirst. Without them it stays silent, as a submission of nothing changes nothing.
    platform::SceneObject* guessBox = nullptr;
    platform::TextLabel* helpLine = nullptr;
    platform::Text pickFirst;
    // Said the same way when a key of the keyboard types a letter already submitted ({} the letter).
    platform::Text alreadyTried;
    // Shown while a letter is picked: it clears it (a tap on the guess box, or Backspace).
    platform::SceneObject* clearButton = nullptr;

    void Shift();
    void AfterLetter();
    // Marks the key of the pending guess as used, found or missed; called just before the guess is
    // submitted.
    void MarkSubmittedGuess();
    void ClearMarks();
    void ClearGuess();
    // A used letter typed on a keyboard: says that it was tried already.
    void AlreadyTried(const platform::Text& letter);

    static constexpr double kPickFirstSeconds = 2.0;

private:
    void Start() override;
    void Update() override;
    enum class Layer { Small, Capital };
    void Show(Layer layer);
    // The help line says message for a moment, and a screen reader hears announcement.
    platform::Routine Remind(platform::Text message, platform::Text announcement);
    std::uint64_t reminders_ = 0;
    platform::Text help_;       // what the help line says when it is not reminding
    platform::Text spokenHelp_; // and how a screen reader reads it then
};

} // namespace hangman::rounds
