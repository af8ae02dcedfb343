// SPDX-License-Identifier: MIT
#pragma once

#include "binary/CodeTable.hpp"
#include "content/Language.hpp"
#include "platform/Routine.hpp"
#include "rounds/RoundBoard.hpp"

#include <cstdint>

namespace hangman::binary {

// What the English and the Hungarian binary rounds do alike: the code entry, the decoding of a
// submitted code and the evaluation of the decoded letter. Each controller holds one.
class BinaryRound {
public:
    BinaryRound(platform::SceneHost& host, rounds::BankPair banks, const content::BinaryRoundTexts& messages)
        : board(host, banks), host_(host), messages_(messages) {}

    rounds::RoundBoard board;
    platform::TextLabel* incorrectInput = nullptr;
    platform::SceneObject* gameMusic = nullptr;
    platform::TextLabel* btnCharacter = nullptr;
    // Shows how many digits are in, and once there are eight, the letter they stand for.
    platform::TextLabel* codeProgress = nullptr;

    void Start();
    void ReStartGame();
    void alphabetFunction(const platform::Text& alphabet);
    // Takes back the last digit typed.
    void DeleteDigit();
    void GetAnswer();
    void Update();

    platform::StateSection Snapshot() const;

private:
    void InitCharacterDictionary();
    void UpdateInput();
    void ShowProgress();
    // The code label's reading, and with announce, the count of digits (and the letter at eight).
    void DescribeCode(bool announce);
    void ClearCode();
    platform::Routine Wait();
    bool IsletterInChosenWord(char16_t currentAnswer);
    void DisplayCorrectChars(char16_t correctChar);
    void DisplayWrongCharacter(char16_t letter);
    void ShowResult(platform::TextView message, platform::SceneObject& music);
    void Log(char16_t letter, platform::TextView suffix);

    platform::SceneHost& host_;
    const content::BinaryRoundTexts& messages_;
    CharacterDictionary characterDictionary;
    platform::Text input;
    platform::Text word;
    std::int32_t count = 0;
    bool submittedThisFrame_ = false;
};

} // namespace hangman::binary
