// SPDX-License-Identifier: MIT
#include "binary/BinaryGame.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <bitset>

namespace hangman::testing {
namespace {

using Strings = std::vector<std::string>;

std::string CodeOf(char letter) { return std::bitset<8>(static_cast<unsigned char>(letter)).to_string(); }

class BinaryRound : public GameFixture {
protected:
    void Type(const std::string& digits) {
        for (char digit : digits) {
            Press(std::string("Key_") + digit);
        }
    }
    // Types the code, lets a frame copy it, and submits it.
    void Submit(const std::string& digits) {
        Type(digits);
        Frames(1);
        Press("SubmitButton");
    }
    // As Submit, but straight to the controller, past a result panel that covers the keys.
    void SubmitToController(const std::string& digits) {
        auto& game = ControllerOf<binary::BinaryGame>();
        for (char digit : digits) {
            game.alphabetFunction(platform::Text(1, static_cast<char16_t>(digit)));
        }
        Frames(1);
        game.GetAnswer();
    }
    void Guess(std::string_view letters) {
        for (char letter : letters) {
            Submit(CodeOf(letter));
        }
    }
    std::string Word() { return platform::ToUtf8(RoundField<platform::Text>("word")); }
    std::int32_t Count() { return RoundField<std::int32_t>("count"); }
    std::string Input() { return platform::ToUtf8(RoundField<platform::Text>("input")); }
};

TEST_F(BinaryRound, StartsWithTheMusicOnAndAnEmptyCodeEntry) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    EXPECT_EQ(random.bounds, std::vector<int>{62});
    EXPECT_TRUE(Visible("GameMusic"));
    EXPECT_FALSE(Visible("WinMusic"));
    EXPECT_FALSE(Visible("ResultPanel"));
    EXPECT_FALSE(Visible("HintLabel"));
    EXPECT_TRUE(Visible("HintButton"));
    EXPECT_EQ(Word(), "");
    EXPECT_EQ(Count(), 0);
}

TEST_F(BinaryRound, DecodesEveryCapitalAndLogsTheWorkedExample) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Submit("01000011");
    EXPECT_EQ(log, (Strings{"C +++", "C bool +-+-+", "a bool while +++", "C"}));
    EXPECT_EQ(VisibleSlots(), (Strings{"_", "C", "_", "_"}));
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_EQ(Text("GuessLabel"), "");
    EXPECT_EQ(Word(), "");
    EXPECT_EQ(Count(), 0);
}

TEST_F(BinaryRound, EveryCodeOfTheTableIsAGuessAndNothingElseIs) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        Open(SceneIndex::EnglishBinary, {english::kStiff}); // six misses would end the round
        log.clear();
        SubmitToController(CodeOf(letter));
        ASSERT_FALSE(log.empty()) << letter;
        EXPECT_EQ(log.front(), std::string(1, letter) + " +++");
        EXPECT_EQ(WrongAnswer(), std::string("STIF").find(letter) == std::string::npos ? 1 : 0) << letter;
    }
    const int wrong = WrongAnswer();
    for (const std::string& bad : {CodeOf('a'), CodeOf('@'), CodeOf('['), std::string("00000000"),
                                   std::string("0100001"), std::string("")}) {
        log.clear();
        SubmitToController(bad);
        EXPECT_TRUE(log.empty()) << bad;
        EXPECT_EQ(Text("IncorrectInputLabel"), "<color=red>Incorrect Input Format!</color>") << bad;
    }
    EXPECT_EQ(WrongAnswer(), wrong) << "a format error is no guess";
}

TEST_F(BinaryRound, TakesEightPressesAtMost) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Type("010000011");
    EXPECT_EQ(Word(), "01000001");
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(Text("GuessLabel"), "01000001");
    Frames(1);
    Press("SubmitButton");
    EXPECT_EQ(GameWinner(), 1) << "the ninth press was ignored, so this is A";
}

TEST_F(BinaryRound, AKeyArgumentOfSeveralCharactersIsOnePress) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    auto& game = ControllerOf<binary::BinaryGame>();
    game.alphabetFunction(u"0100");
    game.alphabetFunction(u"0011");
    EXPECT_EQ(Word(), "01000011");
    EXPECT_EQ(Count(), 2);
    Type("111111");
    EXPECT_EQ(Word(), "01000011111111");
    EXPECT_EQ(Count(), 8);
}

// The last digit and Submit in one frame, as a fast typist or a paste sends them: the code as it
// stands at the press is what is decoded.
TEST_F(BinaryRound, ASubmissionDecodesTheCodeAsItStandsAtThePress) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Type("0100001");
    Frames(1);
    Type("1");
    Press("SubmitButton");
    EXPECT_EQ(Text("IncorrectInputLabel"), "");
    EXPECT_EQ(VisibleSlots(), (Strings{"_", "C", "_", "_"}));
    EXPECT_EQ(Word(), "");
}

// A second Submit in the frame of the first has nothing new to send: one code, one miss. An empty
// Submit of its own is still a format error.
TEST_F(BinaryRound, TwoSubmitsInOneFrameSendTheCodeOnce) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Type(CodeOf('Z'));
    Press("SubmitButton");
    Press("SubmitButton");
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_EQ(Text("IncorrectInputLabel"), "");
    Frames(1);
    Press("SubmitButton");
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_EQ(Text("IncorrectInputLabel"), "<color=red>Incorrect Input Format!</color>");
}

// A code that wins and one that would be the sixth miss, in one frame: the win came first.
TEST_F(BinaryRound, AWinAndASixthMissInOneFrameIsAWin) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Guess("BEFGH");
    Guess("ACI");
    Type(CodeOf('D'));
    Press("SubmitButton");
    Type(CodeOf('J'));
    Press("SubmitButton");
    Frames(1);
    EXPECT_EQ(WrongAnswer(), 5);
    EXPECT_EQ(Text("ResultLabel"), "<color=red>You won!!</color>");
    EXPECT_EQ(session.Keeper().Current().stats.at("english-binary").won, 1);
}

TEST_F(BinaryRound, EachFormatErrorClearsTheLabelTwoSecondsAfterItsOwnSubmission) {
    Open(SceneIndex::HungarianBinary, {hungarian::kBab});
    Submit("0");
    EXPECT_EQ(Text("IncorrectInputLabel"), "<color=red>Hibás kód!</color>");
    Frames(59);
    Submit("1"); // one second later
    Frames(59);
    EXPECT_EQ(Text("IncorrectInputLabel"), "<color=red>Hibás kód!</color>") << "first routine not yet due";
    Frames(1);
    EXPECT_EQ(Text("IncorrectInputLabel"), "") << "the first routine cleared it, the second still waits";
    EXPECT_EQ(engine.Current().RoutineCount(), 1U);
    Frames(60);
    EXPECT_EQ(engine.Current().RoutineCount(), 0U);
    EXPECT_EQ(Text("IncorrectInputLabel"), "");
}

TEST_F(BinaryRound, MatchesWithoutRegardToCase) {
    Open(SceneIndex::EnglishBinary, {english::kRiesling});
    Guess("R");
    EXPECT_EQ(VisibleSlots()[0], "R");
    EXPECT_EQ(WrongAnswer(), 0);
    EXPECT_EQ(log.back(), "R");
}

TEST_F(BinaryRound, ALetterTwiceInTheWordIsLoggedTwice) {
    Open(SceneIndex::EnglishBinary, {english::kRooster});
    Guess("O");
    EXPECT_EQ(std::count(log.begin(), log.end(), "O"), 2);
}

TEST_F(BinaryRound, AWrongLetterShowsItsPartAtOnceAndCountsAgainWhenRepeated) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Guess("Z");
    EXPECT_EQ(VisibleParts(), 1);
    EXPECT_EQ(Text("WrongLetter1"), "Z");
    Guess("Z");
    EXPECT_EQ(VisibleParts(), 2);
    EXPECT_EQ(Text("WrongLetter2"), "Z");
    EXPECT_EQ(WrongAnswer(), 2);
}

TEST_F(BinaryRound, TheSixthWrongGuessLosesAndTheSeventhChangesNothing) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Guess("BEFGH");
    EXPECT_FALSE(GameLost());
    Type(CodeOf('J'));
    Frames(1);
    Press("SubmitButton");
    EXPECT_EQ(VisibleParts(), 6);
    EXPECT_EQ(Text("WrongLetter6"), "J");
    EXPECT_TRUE(GameLost());
    EXPECT_FALSE(Visible("ResultPanel")) << "the result comes with the next frame";
    Frames(1);
    EXPECT_EQ(Text("ResultLabel"), "<color=red>You lost!\n Game word was: acid</color>");
    EXPECT_TRUE(Visible("LoseMusic"));
    EXPECT_FALSE(Visible("GameMusic"));
    // A code after the loss counts for nothing.
    SubmitToController(CodeOf('K'));
    EXPECT_EQ(WrongAnswer(), 6);
    EXPECT_EQ(Text("WrongLetter6"), "J");
    EXPECT_EQ(VisibleParts(), 6);
    EXPECT_EQ(Count(), 0);
}

TEST_F(BinaryRound, AWinShowsTheRedMessageAndANewRoundLeavesTheMusicAsTheResultLeftIt) {
    Open(SceneIndex::HungarianBinary, {hungarian::kBab, hungarian::kBab});
    Guess("BA");
    Frames(1);
    EXPECT_EQ(Text("ResultLabel"), "<color=red>Ügyes!\n Nyertél!</color>");
    EXPECT_TRUE(Visible("WinMusic"));
    EXPECT_FALSE(Visible("GameMusic"));
    ControllerOf<binary::BinaryGameHu>().alphabetFunction(u"01");
    Press("ResultNewRoundButton");
    EXPECT_FALSE(Visible("ResultPanel"));
    EXPECT_EQ(VisibleSlots(), (Strings{"_", "_", "_"}));
    EXPECT_TRUE(Visible("WinMusic"));
    EXPECT_FALSE(Visible("GameMusic"));
    EXPECT_EQ(Word(), "01") << "a new word keeps a partly typed code";
    EXPECT_EQ(Text("GuessLabel"), "01");
}

TEST_F(BinaryRound, DigitKeysOnThePhysicalKeyboard) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    for (const char digit : std::string_view("01000011")) {
        EXPECT_TRUE(engine.PressKey(*platform::KeyForCharacter(digit)));
    }
    EXPECT_FALSE(engine.PressKey(platform::Key{'a'})) << "no letter keys in a binary round";
    Frames(1);
    EXPECT_TRUE(engine.PressKey(platform::Key::Enter));
    EXPECT_EQ(GameWinner(), 1);
}

} // namespace
} // namespace hangman::testing
