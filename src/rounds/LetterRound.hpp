#pragma once

#include "rounds/RoundBoard.hpp"

namespace hangman::rounds {

struct LetterRoundMessages {
    platform::Text lost; // the word follows it directly
    platform::Text won;
};

// What the English and the Hungarian letter rounds do alike; each controller holds one.
class LetterRound {
public:
    LetterRound(platform::SceneHost& host, BankPair banks, LetterRoundMessages messages)
        : board(host, banks), messages_(std::move(messages)) {}

    RoundBoard board;

    // Hides the hint label, starts a round, switches the music off and hides the result panel.
    void Start();
    void ReStartGame();
    void GetAnswer();
    void Update();

private:
    void wrongText();
    void WrongWord();

    LetterRoundMessages messages_;
};

} // namespace hangman::rounds
