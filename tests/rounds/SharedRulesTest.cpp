// SPDX-License-Identifier: MIT
// The rules that the letter and the binary rounds share, in each of the four rounds.
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <bitset>

namespace hangman::testing {
namespace {

using Strings = std::vector<std::string>;

struct RoundCase {
    const char* name;
    SceneIndex scene;
    int word;
    char twice; // a letter that stands twice in the word
    Strings revealed;
    char once; // a letter that stands once
};

void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }

class SharedRules : public GameFixture, public ::testing::WithParamInterface<RoundCase> {
protected:
    void SetUp() override { Open(GetParam().scene, {GetParam().word}); }

    bool Binary() const {
        return GetParam().scene == SceneIndex::EnglishBinary ||
               GetParam().scene == SceneIndex::HungarianBinary;
    }
    // Past the used-key marks of a letter round: straight into the guess label. A binary round takes
    // the capital's code.
    void Submit(char letter) {
        if (Binary()) {
            const auto capital = static_cast<unsigned char>(letter - 'a' + 'A');
            for (char digit : std::bitset<8>(capital).to_string()) {
                Press(std::string("Key_") + digit);
            }
            Frames(1); // the round reads the code at its frame
        } else {
            SetText("GuessLabel", platform::Text(1, static_cast<char16_t>(letter)));
        }
        Press("SubmitButton");
    }
};

TEST_P(SharedRules, ALetterTwiceInTheWordRevealsBothSlots) {
    Submit(GetParam().twice);
    EXPECT_EQ(VisibleSlots(), GetParam().revealed);
    EXPECT_EQ(GameWinner(), 2);
    EXPECT_EQ(WrongAnswer(), 0);
}

TEST_P(SharedRules, ACorrectLetterSubmittedAgainAddsNothing) {
    for (int i = 0; i < 4; ++i) {
        Submit(GetParam().once);
    }
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_EQ(WrongAnswer(), 0);
    Frames(1);
    EXPECT_FALSE(Visible("ResultPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    FourRounds, SharedRules,
    ::testing::Values(
        RoundCase{"EnglishLetters",
                  SceneIndex::EnglishLetters,
                  english::kRooster,
                  'o',
                  {"_", "O", "O", "_", "_", "_", "_"},
                  's'},
        RoundCase{"EnglishBinary",
                  SceneIndex::EnglishBinary,
                  english::kRooster,
                  'o',
                  {"_", "O", "O", "_", "_", "_", "_"},
                  's'},
        RoundCase{
            "HungarianLetters", SceneIndex::HungarianLetters, hungarian::kBab, 'b', {"B", "_", "B"}, 'a'},
        RoundCase{
            "HungarianBinary", SceneIndex::HungarianBinary, hungarian::kBab, 'b', {"B", "_", "B"}, 'a'}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hangman::testing
