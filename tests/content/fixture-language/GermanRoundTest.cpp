#include "content/fixture-language/German.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

class GermanFromTheMenu : public GameFixture {
protected:
    GermanFromTheMenu()
        : GameFixture({}, {.scenes = session::SceneRegistryOf(content::GameLanguages::With<German>{})}) {}
};

TEST_F(GermanFromTheMenu, IsAThirdColumnWhoseLetterRoundIsPlayedToAWin) {
    Open(SceneIndex::Menu, {0}); // "hund"
    EXPECT_LT(Rect("GermanButton").x + Rect("GermanButton").w, 341.0F) << "three columns fit the menu";
    EXPECT_LT(Rect("EnglishButton").w, 156.0F) << "each column narrower than two would be";
    EXPECT_EQ(engine.Current().FindObject("GermanBinaryButton"), nullptr) << "letter rounds only";
    EXPECT_FALSE(Visible("GermanPanel"));
    Press("GermanButton");
    EXPECT_TRUE(Visible("GermanPanel"));
    Press("GermanLetterButton");
    EXPECT_EQ(engine.Current().BuildIndex(), 5);
    EXPECT_EQ(random.bounds, std::vector<int>{5}) << "drawn from the five German words";
    EXPECT_EQ(Answer(), "hund");
    EXPECT_EQ(Text("SubmitButton"), "Senden");
    Guess("hxund");
    Frames(1);
    EXPECT_EQ(GameWinner(), 4);
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Text("ResultLabel"), "Gewonnen!");
    Press("ResultMenuButton");
    EXPECT_EQ(engine.Current().BuildIndex(), 0);
    Press("GermanButton");
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape)) << "Escape closes the third panel too";
    EXPECT_FALSE(Visible("GermanPanel"));
}

} // namespace
} // namespace hangman::testing
