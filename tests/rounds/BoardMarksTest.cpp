// SPDX-License-Identifier: MIT
// What the board marks for the front end to show: a blank that holds a capital, letters found and
// missed (on the word, the miss tiles and the keys), and whether the round was won or lost.
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

using platform::Mark;

class BoardMarks : public GameFixture {};

TEST_F(BoardMarks, ACapitalBlankIsMarkedUntilItsLetterIsFound) {
    Open(SceneIndex::EnglishLetters, {english::kRiesling, english::kAcid});
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::Capital) << "the R of Riesling";
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(Mark("HangmanLetter" + std::to_string(i)), Mark::None) << i;
    }
    EXPECT_EQ(Text("HangmanLetter0"), "_") << "the mark is drawing only";
    Guess("r");
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::Capital) << "a small r is not the capital";
    Guess("R");
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::Hit);
    Press("NewRoundButton");
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::None) << "acid has no capital";
}

TEST_F(BoardMarks, FoundAndMissedLettersAreMarkedOnTheWordTheTilesAndTheKeys) {
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kAcid});
    Guess("cz");
    EXPECT_EQ(Mark("HangmanLetter1"), Mark::Hit);
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::None);
    EXPECT_EQ(Mark("WrongLetter1"), Mark::Miss);
    EXPECT_EQ(Mark("WrongLetter2"), Mark::None);
    EXPECT_EQ(Mark("Key_c"), Mark::Hit);
    EXPECT_EQ(Mark("Key_z"), Mark::Miss);
    EXPECT_FALSE(Pressable("Key_z"));
    Press("NewRoundButton");
    for (const char* name : {"HangmanLetter1", "WrongLetter1", "Key_c", "Key_z"}) {
        EXPECT_EQ(Mark(name), Mark::None) << name;
    }
}

TEST_F(BoardMarks, TheResultPanelIsMarkedAsAWinOrALoss) {
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kAcid});
    Guess("acid");
    Frames(1);
    EXPECT_EQ(Mark("ResultPanel"), Mark::Hit);
    Press("ResultNewRoundButton");
    Guess("befghj");
    Frames(1);
    EXPECT_EQ(Mark("ResultPanel"), Mark::Miss);
}

TEST_F(BoardMarks, ALossShowsTheLettersNotFoundAsRevealedWithoutCountingThem) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("cbefghj");
    EXPECT_EQ(Text("HangmanLetter0"), "_") << "nothing shows before the frame that sees the loss";
    Frames(1);
    EXPECT_TRUE(GameLost());
    EXPECT_EQ(VisibleSlots(), (std::vector<std::string>{"A", "C", "I", "D"}));
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::Revealed);
    EXPECT_EQ(Mark("HangmanLetter1"), Mark::Hit) << "the c was found";
    EXPECT_EQ(GameWinner(), 1) << "revealed letters are not found ones";
    EXPECT_EQ(platform::ToUtf8(Object("WordReading").AccessibleName()), "Word, 4 letters: a, c, i, d");
    Press("ResultNewRoundButton");
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::None);
    EXPECT_EQ(Text("HangmanLetter0"), "_");
}

TEST_F(BoardMarks, ABinaryRoundMarksNoCapitalsSinceItsCodesAreAllCapitals) {
    Open(SceneIndex::EnglishBinary, {english::kRiesling});
    EXPECT_EQ(Mark("HangmanLetter0"), Mark::None);
}

} // namespace
} // namespace hangman::testing
