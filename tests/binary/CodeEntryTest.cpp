// SPDX-License-Identifier: MIT
// The helps of the code entry: the delete key, how many digits are in and what they stand for, and the
// card of the codes.
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

class CodeEntry : public GameFixture {
protected:
    void Type(const std::string& digits) {
        for (char digit : digits) {
            Press(std::string("Key_") + digit);
        }
        Frames(1);
    }
};

TEST_F(CodeEntry, TheDeleteKeyTakesBackTheLastDigit) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Press("DeleteButton");
    EXPECT_EQ(Text("GuessLabel"), "") << "nothing to take back";
    Type("0100");
    Press("DeleteButton");
    EXPECT_EQ(Text("GuessLabel"), "010");
    EXPECT_TRUE(engine.PressKey(platform::Key::Backspace));
    EXPECT_EQ(Text("GuessLabel"), "01");
    Type("000011");
    EXPECT_EQ(Text("GuessLabel"), "01000011");
    Type("1");
    EXPECT_EQ(Text("GuessLabel"), "01000011") << "still eight at most";
    Press("SubmitButton");
    EXPECT_EQ(GameWinner(), 1) << "the code after deleting is the one submitted: C";
}

struct Progress {
    const char* name;
    SceneIndex scene;
    const char* digits;
    const char* shown;
};

void PrintTo(const Progress& progress, std::ostream* out) { *out << progress.name; }

class CodeProgress : public CodeEntry, public ::testing::WithParamInterface<Progress> {};

TEST_P(CodeProgress, CountsTheDigitsAndNamesTheLetterOfEight) {
    Open(GetParam().scene, {0});
    Type(GetParam().digits);
    EXPECT_EQ(Text("CodeProgressLabel"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Both, CodeProgress,
    ::testing::Values(Progress{"Nothing", SceneIndex::EnglishBinary, "", ""},
                      Progress{"Three", SceneIndex::EnglishBinary, "010", "3 of 8 digits"},
                      Progress{"Letter", SceneIndex::EnglishBinary, "01010011", "8 of 8 \u2192 S"},
                      Progress{"NoLetter", SceneIndex::EnglishBinary, "11111111",
                               "8 of 8 \u2192 no such letter"},
                      Progress{"HungarianThree", SceneIndex::HungarianBinary, "010", "3 / 8 számjegy"},
                      Progress{"HungarianNoLetter", SceneIndex::HungarianBinary, "00000000",
                               "8 / 8 \u2192 nincs ilyen betű"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeEntry, TheCodeCardOpensOnDemandAndEscapeClosesItFirst) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    EXPECT_FALSE(Visible("CodeCardPanel"));
    Press("CodeCardButton");
    EXPECT_TRUE(Visible("CodeCardPanel"));
    EXPECT_EQ(Text("CodeCardLettersLeft").substr(0, 5), "A\nB\nC");
    EXPECT_EQ(Text("CodeCardCodesLeft").substr(0, 8), "01000001");
    EXPECT_FALSE(Pressable("Key_0")) << "the card covers the board";
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape));
    EXPECT_FALSE(Visible("CodeCardPanel"));
    EXPECT_EQ(engine.Current().BuildIndex(), BuildIndex(SceneIndex::EnglishBinary)) << "still in the round";
    Press("CodeCardButton");
    Press("CodeCardCloseButton");
    EXPECT_FALSE(Visible("CodeCardPanel"));
}

} // namespace
} // namespace hangman::testing
