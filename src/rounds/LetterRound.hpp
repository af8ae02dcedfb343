// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "rounds/RoundBoard.hpp"

namespace hangman::rounds {

// What the English and the Hungarian letter rounds do alike; each controller holds one.
class LetterRound {
public:
    LetterRound(platform::SceneHost& host, BankPair banks, const content::LetterRoundTexts& messages)
        : board(host, banks), messages_(messages) {}

    RoundBoard board;

    // Hides the hint label, starts a round, switches the music off and hides the result panel.
    void Start();
    void ReStartGame();
    void GetAnswer();
    void Update();

private:
    void wrongText();
    void WrongWord();

    const content::LetterRoundTexts& messages_;
};

} // namespace hangman::rounds
