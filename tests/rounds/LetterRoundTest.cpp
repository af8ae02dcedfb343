// SPDX-License-Identifier: MIT
#include "rounds/LetterGame.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

using Strings = std::vector<std::string>;

class LetterRound : public GameFixture {};

TEST_F(LetterRound, StartsALockedRoundWithTheDrawnWordAndHint) {
    Open(SceneIndex::EnglishLetters, {english::kStiff});
    EXPECT_EQ(random.bounds, std::vector<int>{62});
    EXPECT_EQ(Answer(), "stiff");
    EXPECT_EQ(VisibleSlots(), (Strings{"_", "_", "_", "_", "_"}));
    EXPECT_EQ(VisibleParts(), 0);
    EXPECT_TRUE(Visible("HintButton"));
    EXPECT_FALSE(Visible("HintLabel"));
    EXPECT_EQ(Text("HintLabel"), "Not easily bent or changed in shape; rigid.");
    EXPECT_FALSE(Visible("ResultPanel"));
    EXPECT_FALSE(Object("ResultLabel").LabelPartOrNull()->IsEnabled());
    EXPECT_FALSE(Visible("WinMusic"));
    EXPECT_FALSE(Visible("LoseMusic"));
}

TEST_F(LetterRound, HungarianStartShowsGameAnswerAndDrawsFromNinetyWords) {
    Open(SceneIndex::HungarianLetters, {hungarian::kFilmtekercs});
    EXPECT_EQ(random.bounds, std::vector<int>{90});
    EXPECT_TRUE(Visible("GameAnswer"));
    EXPECT_EQ(VisibleSlots().size(), 11U);
}

TEST_F(LetterRound, WinningRevealsCapitalsAndShowsTheWinDisplayAtTheNextFrame) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("ac");
    EXPECT_EQ(VisibleSlots(), (Strings{"A", "C", "_", "_"}));
    Guess("id");
    EXPECT_EQ(GameWinner(), 4);
    EXPECT_FALSE(Visible("ResultPanel")) << "the frame hook brings the result";
    Frames(1);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Text("ResultLabel"), "Clever!\n You win!");
    EXPECT_TRUE(Object("ResultLabel").LabelPartOrNull()->IsEnabled());
    EXPECT_TRUE(Visible("WinMusic"));
    EXPECT_FALSE(Visible("LoseMusic"));
}

TEST_F(LetterRound, SixthWrongGuessLosesWithTheWordInTheMessage) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    Guess("xyzqwe");
    EXPECT_EQ(Text("WrongLetter6"), "e") << "written at the guess itself";
    EXPECT_EQ(VisibleParts(), 0);
    Frames(1);
    EXPECT_EQ(VisibleParts(), 6);
    EXPECT_TRUE(GameLost());
    EXPECT_EQ(Text("ResultLabel"), "Ez most nem sikerült!\n Erre gondoltam:\n bab");
    EXPECT_TRUE(Visible("LoseMusic"));
}

TEST_F(LetterRound, FiguresGrowOnePartPerWrongGuessAndWrongLettersFillInOrder) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    for (int wrong = 1; wrong <= 5; ++wrong) {
        Guess(std::string(1, "befgh"[wrong - 1]));
        Frames(1);
        EXPECT_EQ(VisibleParts(), wrong);
        EXPECT_EQ(WrongAnswer(), wrong);
    }
    EXPECT_EQ(Text("WrongLetter1") + Text("WrongLetter5") + Text("WrongLetter6"), "bh");
    EXPECT_FALSE(GameLost());
}

TEST_F(LetterRound, TwoWrongGuessesBetweenFramesSkipNoPartAndNoLoss) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("bef");
    Frames(1);
    EXPECT_EQ(VisibleParts(), 3);
    Guess("ghj");
    Frames(1);
    EXPECT_EQ(VisibleParts(), 6);
    EXPECT_TRUE(GameLost());
}

TEST_F(LetterRound, CaseCounts) {
    Open(SceneIndex::EnglishLetters, {english::kRiesling});
    Guess("r");
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_EQ(Text("WrongLetter1"), "r");
    Guess("R");
    Guess("e");
    EXPECT_EQ(VisibleSlots(), (Strings{"R", "_", "E", "_", "_", "_", "_", "_"}));
    EXPECT_EQ(GameWinner(), 2);
}

TEST_F(LetterRound, GuessesThatAreNotOneLetter) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("SubmitButton");
    EXPECT_EQ(WrongAnswer(), 0) << "the empty guess is in every word";
    SetText("GuessLabel", u"ci");
    Press("SubmitButton");
    EXPECT_EQ(WrongAnswer(), 0);
    EXPECT_EQ(GameWinner(), 0);
    SetText("GuessLabel", u"xy");
    Press("SubmitButton");
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_EQ(Text("WrongLetter1"), "xy");
    EXPECT_EQ(Text("GuessLabel"), "");
}

TEST_F(LetterRound, TwoKeysBeforeSubmittingSubmitTheSecond) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("Key_b");
    Press("Key_c");
    EXPECT_EQ(Text("GuessLabel"), "c");
    Press("SubmitButton");
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_EQ(WrongAnswer(), 0);
}

TEST_F(LetterRound, AGuessAfterTheLossCountsForNothing) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("befghj");
    Frames(1);
    EXPECT_FALSE(Pressable("SubmitButton")) << "the result panel covers the board";
    SetText("GuessLabel", u"k");
    ControllerOf<rounds::MainGameScript>().GetAnswer();
    Frames(1);
    EXPECT_EQ(WrongAnswer(), 6);
    EXPECT_EQ(Text("GuessLabel"), "");
    EXPECT_EQ(Text("WrongLetter6"), "j");
    EXPECT_EQ(VisibleParts(), 6);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Text("ResultLabel"), "You lost!\n What I was thinking:\n acid");
}

// The last letter and a sixth miss submitted in one frame: the win came first, and the card and the
// record both say so.
TEST_F(LetterRound, AWinAndASixthMissInOneFrameIsAWinShownAndRecorded) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("befgh");
    Guess("aci");
    Frames(1);
    Guess("dj");
    EXPECT_EQ(WrongAnswer(), 5) << "the miss after the win is no guess";
    Frames(1);
    EXPECT_EQ(Text("ResultLabel"), "Clever!\n You win!");
    EXPECT_EQ(Object("ResultPanel").GetMark(), platform::Mark::Hit);
    EXPECT_EQ(Object("Key_j").GetMark(), platform::Mark::None) << "its key is not used up";
    const save::KindStats& record = session.Keeper().Current().stats.at("english-letters");
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, 1);
    EXPECT_EQ(record.winsByMisses[5], 1);
}

TEST_F(LetterRound, NewRoundAfterALossResetsTheBoardButLeavesTheMusicOn) {
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kStiff});
    Guess("befghj");
    Frames(1);
    Press("ResultNewRoundButton");
    EXPECT_EQ(Answer(), "stiff");
    EXPECT_EQ(VisibleSlots(), (Strings{"_", "_", "_", "_", "_"}));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Text("HangmanLetter" + std::to_string(i)), "_");
    }
    EXPECT_EQ(VisibleParts(), 0);
    EXPECT_FALSE(Visible("ResultPanel"));
    EXPECT_FALSE(Object("ResultLabel").LabelPartOrNull()->IsEnabled());
    EXPECT_EQ(Text("ResultLabel"), "You lost!\n What I was thinking:\n acid") << "only disabled";
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Text("WrongLetter" + std::to_string(i)), "");
    }
    EXPECT_TRUE(Visible("HintButton"));
    EXPECT_FALSE(Visible("HintLabel"));
    EXPECT_TRUE(Visible("LoseMusic"));
    EXPECT_EQ(WrongAnswer(), 0);
    EXPECT_FALSE(GameLost());
    Frames(1);
    EXPECT_FALSE(Visible("ResultPanel"));
}

TEST_F(LetterRound, TheSameWordCanComeUpTwiceAndTheLastPositionCanBeDrawn) {
    Open(SceneIndex::EnglishLetters, {english::kStiff, english::kStiff});
    Press("NewRoundButton");
    EXPECT_EQ(Answer(), "stiff");
    EXPECT_EQ(random.bounds, (std::vector<int>{62, 62}));
}

TEST_F(LetterRound, HideHintHidesTheHintLabel) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Object("HintLabel").SetActive(true); // as a reward would
    Press("HideHintButton");
    EXPECT_FALSE(Visible("HintLabel"));
}

TEST_F(LetterRound, TheResultPanelIsModal) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("acid");
    Frames(1);
    for (const char* blocked : {"Key_e", "SubmitButton", "NewRoundButton", "MenuButton", "ShiftButton"}) {
        EXPECT_FALSE(Pressable(blocked)) << blocked;
    }
    EXPECT_TRUE(Pressable("ResultNewRoundButton"));
    EXPECT_TRUE(Pressable("ResultMenuButton"));
    EXPECT_FALSE(engine.PressKey(platform::Key{'e'}));
    EXPECT_TRUE(engine.PressKey(platform::Key::Enter)) << "Enter starts a new round from the result panel";
    EXPECT_FALSE(Visible("ResultPanel"));
}

} // namespace
} // namespace hangman::testing
