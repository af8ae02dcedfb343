// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "platform/SceneHost.hpp"
#include "platform/SceneObject.hpp"
#include "platform/StateSection.hpp"
#include "platform/Text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace hangman::rounds {

inline constexpr std::size_t kFigureParts = 6;
inline constexpr std::size_t kLetterSlots = 11;
inline constexpr std::size_t kWrongLetters = 6;

// The word and hint positions of a controller's own bank pair.
struct BankPair {
    std::span<const std::string_view* const> words;
    std::span<const std::string_view* const> hints;
};

// The board and round state that every round controller works on, with the operations they share.
// The public pointers are the scene's objects, bound by the scene before the creation hook.
class RoundBoard {
public:
    RoundBoard(platform::SceneHost& host, BankPair banks) : host_(host), banks_(banks) {}

    platform::TextLabel* winorlose = nullptr;
    platform::TextLabel* txtBox = nullptr;
    platform::SceneObject* WinOrLosePanel = nullptr;
    platform::TextLabel* descriptionTXT = nullptr;
    platform::Button* reward = nullptr;
    // wrongcharacter[0] is the first wrong-letter label, wrongcharacter[5] the sixth.
    std::array<platform::TextLabel*, kWrongLetters> wrongcharacter{};
    platform::SceneObject* winMusic = nullptr;
    platform::SceneObject* loseMusic = nullptr;
    // What a screen reader says of the board, and the objects that carry its readings: the word, the
    // figure and the misses. Without them the board is not described.
    const content::AccessibleTexts* speech = nullptr;
    platform::SceneObject* wordReading = nullptr;
    platform::SceneObject* figureReading = nullptr;
    platform::SceneObject* missesReading = nullptr;
    // The round's name as a round's start says it: its language and its kind.
    platform::Text roundName;

    // Creation hook: disables the result label, finds the figure parts and the letter slots, hides the slots.
    void LookUp();
    // Board reset up to and including hiding the hint label; a fresh word is drawn on the way.
    void ResetUpToHint();
    void ClearWrongLetters();
    void Description();

    void ShowFigurePart(std::size_t part);
    // Writes the n-th wrong-letter label, for n from 1 to 6; nothing for later wrong guesses.
    void WriteWrongLetter(std::int32_t n, const platform::Text& letter);
    // Shows the text in a slot of the word. Only a slot not revealed before adds to gameWinner, so
    // the round is won exactly when every position has been found.
    void RevealSlot(std::size_t position, char16_t shown);
    // Shows the result panel with the message, enables the result label and switches the music on.
    void ShowResult(platform::TextView message, platform::SceneObject& music);
    // Marks the result panel as a win or a loss, for the front end's look; the first mark of a round
    // tells finished, with the misses it took. A loss shows the letters that were not found in their
    // slots, marked as revealed, without counting them as found.
    enum class Outcome { Won, Lost };
    void MarkOutcome(Outcome outcome);
    // The result label's reading: won or lost, with the word.
    void DescribeResult(Outcome outcome);
    std::function<void(Outcome outcome, std::int32_t misses)> finished;
    // Marks the blanks whose letter is a capital, so that the player knows that shift is needed.
    void MarkCapitals();
    void RevealRest();

    // Brings the readings of the word, the figure and the misses up to date.
    void Describe();
    // A round or a new word starts: the player hears its name, the word's length and the guesses left,
    // and the focus goes to the text entry, where the guess is typed.
    void StartRound();
    // Tells a screen reader's user how a submitted letter went, read as letterReading; a guess that
    // ends the round is told by the result card instead.
    void AnnounceGuess(platform::TextView letterReading, bool hit);
    std::int32_t GuessesLeft() const;
    // The slots that show their letter: found, or revealed by a loss.
    std::array<bool, kLetterSlots> ShownSlots() const;

    // Counts a wrong guess; the sixth loses the round, unless it was decided before.
    std::int32_t CountWrongGuess();
    void MarkLost();
    // How the round ended, decided by the guess that ended it, the first of a win and a loss: what the
    // result shows and what is recorded. A guess after it (in the same frame) counts for nothing.
    std::optional<Outcome> Decided() const { return outcome_; }

    const platform::Text& Answer() const { return answer_; }
    std::int32_t WrongAnswer() const { return wrongAnswer_; }
    bool GameLost() const { return gameLost_; }
    std::int32_t GameWinner() const { return gameWinner_; }
    bool GameWon() const { return static_cast<std::size_t>(gameWinner_) == answer_.size(); }

    platform::StateSection Snapshot() const;

private:
    void ChooseWord();

    platform::SceneHost& host_;
    BankPair banks_;
    std::array<platform::SceneObject*, kFigureParts> hangman_{};
    std::array<platform::SceneObject*, kLetterSlots> hangmanWords_{};
    std::array<bool, kLetterSlots> revealed_{};
    platform::Text answer_;
    platform::Text answerDescription_;
    std::int32_t wrongAnswer_ = 0;
    bool gameLost_ = false;
    std::int32_t gameWinner_ = 0;
    bool finishedTold_ = false;
    std::optional<Outcome> outcome_;
    // Grows with every change that the readings follow; Describe does its work only when it has grown.
    std::uint64_t changes_ = 1;
    std::uint64_t described_ = 0;
};

} // namespace hangman::rounds
