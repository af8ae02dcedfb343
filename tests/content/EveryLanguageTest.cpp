// SPDX-License-Identifier: MIT
// Every language of this build, whatever they are: each is played from the menu to a won round of
// each kind it offers, in its own words, and counted under its own key.
#include "scenes/PlayerRecord.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <set>

namespace hangman::testing {
namespace {

class EveryLanguage : public GameFixture {
protected:
    // Types the word's letters, each once: on the letter keys, or as codes in a binary round.
    void GuessEveryLetter(const std::string& word, content::RoundKind kind) {
        std::set<char> typed;
        for (char letter : word) {
            if (!typed.insert(letter).second) {
                continue;
            }
            if (kind == content::RoundKind::Letters) {
                Guess(std::string(1, letter));
                continue;
            }
            const int code = std::toupper(static_cast<unsigned char>(letter));
            for (int bit = 7; bit >= 0; --bit) {
                Press((code >> bit & 1) != 0 ? "Key_1" : "Key_0");
            }
            Frames(1);
            Press("SubmitButton");
        }
    }
};

TEST_F(EveryLanguage, IsPlayedFromTheMenuToAWinOfEachOfItsRoundsAndCountedAsItsOwn) {
    for (const scenes::SceneRow& row : session.Scenes()) {
        if (!row.round) {
            continue;
        }
        const content::Language& language = *row.language;
        const std::string name(language.name);
        const std::string button = name + std::string(content::RowOf(*row.round).button);
        SCOPED_TRACE(button);
        Open(SceneIndex::Menu, {0});
        Press(name + "Button");
        Press(button);
        ASSERT_EQ(engine.Current().BuildIndex(), row.index);
        EXPECT_EQ(engine.Current().Language(), std::string(language.tag));
        EXPECT_EQ(Answer(), std::string(language.words.front().word)) << "drawn from its own words";
        GuessEveryLetter(Answer(), *row.round);
        Frames(1);
        EXPECT_TRUE(Visible("ResultPanel"));
        EXPECT_EQ(Mark("ResultPanel"), platform::Mark::Hit);
        EXPECT_EQ(session.Keeper().Current().stats.at(scenes::KindKey(language, *row.round)).won, 1);
    }
}

} // namespace
} // namespace hangman::testing
