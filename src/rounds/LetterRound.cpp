// SPDX-License-Identifier: MIT
#include "rounds/LetterRound.hpp"

#include "rounds/Readings.hpp"

#include <algorithm>

namespace hangman::rounds {

void LetterRound::Start() {
    board.descriptionTXT->Owner().SetActive(false);
    ReStartGame();
    board.winMusic->SetActive(false);
    board.loseMusic->SetActive(false);
    board.WinOrLosePanel->SetActive(false);
}

void LetterRound::ReStartGame() {
    board.WinOrLosePanel->SetActive(false);
    board.ResetUpToHint();
    board.ClearWrongLetters();
    board.MarkCapitals();
    board.Describe();
    board.StartRound();
}

void LetterRound::GetAnswer() {
    if (board.Decided()) {
        board.txtBox->SetText(platform::Text{}); // the round ended earlier in this frame
        return;
    }
    const platform::Text guess = board.txtBox->GetText();
    const platform::Text& answer = board.Answer();
    const bool hit = answer.find(guess) != platform::Text::npos;
    if (hit) {
        // Only a one-letter guess can match a position; a longer one that occurs in the word matches none.
        char16_t letter = guess.size() == 1 ? guess[0] : u'\0';
        for (std::size_t i = 0; i < answer.size(); ++i) {
            if (answer[i] == letter) {
                board.RevealSlot(i, platform::ToUpper(letter));
            }
        }
    } else {
        board.CountWrongGuess();
        wrongText();
    }
    if (board.speech != nullptr) {
        board.AnnounceGuess(LetterReading(*board.speech, guess), hit);
    }
    board.txtBox->SetText(platform::Text{});
}

void LetterRound::wrongText() { board.WriteWrongLetter(board.WrongAnswer(), board.txtBox->GetText()); }

void LetterRound::WrongWord() {
    // Every part up to the count, so that two wrong guesses between frames skip neither a part nor the loss.
    std::int32_t shown = std::min<std::int32_t>(board.WrongAnswer(), kFigureParts);
    for (std::int32_t part = 0; part < shown; ++part) {
        board.ShowFigurePart(static_cast<std::size_t>(part));
    }
    if (board.WrongAnswer() >= static_cast<std::int32_t>(kFigureParts)) {
        board.MarkLost();
    }
}

void LetterRound::Update() {
    WrongWord();
    if (const std::optional<RoundBoard::Outcome> outcome = board.Decided()) {
        if (*outcome == RoundBoard::Outcome::Lost) {
            board.ShowResult(platform::Filled(messages_.lost, u"word", board.Answer()), *board.loseMusic);
        } else {
            board.ShowResult(messages_.won, *board.winMusic);
        }
    }
    board.Describe();
}

} // namespace hangman::rounds
