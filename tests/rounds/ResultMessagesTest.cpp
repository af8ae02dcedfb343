// SPDX-License-Identifier: MIT
// The result message and music of each of the four rounds, won and lost.
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <bitset>

namespace hangman::testing {
namespace {

struct ResultCase {
    const char* name;
    SceneIndex scene;
    int word;
    const char* guesses; // as typed: letters in a letter round, capitals as codes in a binary round
    const char* message;
    const char* music;
};

void PrintTo(const ResultCase& result, std::ostream* out) { *out << result.name; }

class ResultMessages : public GameFixture, public ::testing::WithParamInterface<ResultCase> {
protected:
    bool Binary() const {
        return GetParam().scene == SceneIndex::EnglishBinary || GetParam().scene == SceneIndex::HungarianBinary;
    }
    void Submit(char letter) {
        if (Binary()) {
            for (char digit : std::bitset<8>(static_cast<unsigned char>(letter)).to_string()) {
                Press(std::string("Key_") + digit);
            }
            Frames(1); // the round reads the code at its frame
        } else {
            Press(std::string("Key_") + letter);
        }
        Press("SubmitButton");
    }
};

TEST_P(ResultMessages, ShowTheRoundsOwnMessageAndMusic) {
    const ResultCase& result = GetParam();
    Open(result.scene, {result.word});
    for (const char* letter = result.guesses; *letter != '\0'; ++letter) {
        Submit(*letter);
    }
    Frames(1);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Text("ResultLabel"), result.message);
    EXPECT_TRUE(Visible(result.music));
    EXPECT_FALSE(Visible(std::string(result.music) == "WinMusic" ? "LoseMusic" : "WinMusic"));
}

INSTANTIATE_TEST_SUITE_P(
    FourRounds, ResultMessages,
    ::testing::Values(
        ResultCase{"EnglishLettersWon", SceneIndex::EnglishLetters, english::kAcid, "acid", "Clever!\n You win!",
                   "WinMusic"},
        ResultCase{"EnglishLettersLost", SceneIndex::EnglishLetters, english::kAcid, "befghj",
                   "You lost!\n What I was thinking:\n acid", "LoseMusic"},
        ResultCase{"HungarianLettersWon", SceneIndex::HungarianLetters, hungarian::kBab, "ba", "Ügyes!\n Nyertél!",
                   "WinMusic"},
        ResultCase{"HungarianLettersLost", SceneIndex::HungarianLetters, hungarian::kBab, "xyzqwe",
                   "Ez most nem sikerült!\n Erre gondoltam:\n bab", "LoseMusic"},
        ResultCase{"EnglishBinaryWon", SceneIndex::EnglishBinary, english::kAcid, "ACID",
                   "<color=red>You won!!</color>", "WinMusic"},
        ResultCase{"EnglishBinaryLost", SceneIndex::EnglishBinary, english::kAcid, "BEFGHJ",
                   "<color=red>You lost!\n Game word was: acid</color>", "LoseMusic"},
        ResultCase{"HungarianBinaryWon", SceneIndex::HungarianBinary, hungarian::kBab, "BA",
                   "<color=red>Ügyes!\n Nyertél!</color>", "WinMusic"},
        ResultCase{"HungarianBinaryLost", SceneIndex::HungarianBinary, hungarian::kBab, "CDEFGH",
                   "<color=red>Ez most nem sikerült!\n Erre gondoltam: bab</color>", "LoseMusic"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hangman::testing
