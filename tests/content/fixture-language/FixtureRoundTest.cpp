// SPDX-License-Identifier: MIT
#include "scenes/PlayerRecord.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::content {
// Compiled from x-fixture.po beside this test.
const Language& Fixture();
} // namespace hangman::content

namespace hangman::testing {
namespace {

class FixtureFromTheMenu : public GameFixture {
protected:
    // Builds the scene registry from the game's own languages plus Fixture, so the tests reach it
    // through the ordinary menu and statistics card.
    FixtureFromTheMenu()
        : GameFixture(
              {}, {.scenes = session::SceneRegistryOf(content::GameLanguages::With<content::Fixture>{})}) {}
};

TEST_F(FixtureFromTheMenu, IsAColumnOfItsOwnWhoseLetterRoundIsPlayedToAWin) {
    Open(SceneIndex::Menu, {0}); // "hund"
    const scenes::SceneRegistry& scenes = session.Scenes();
    EXPECT_LT(Rect("FixtureButton").x + Rect("FixtureButton").w, 341.0F) << "one more column fits the menu";
    EXPECT_LT(Rect("EnglishButton").w, 156.0F) << "each column narrower than two would be";
    // A null result means the button was never created, unlike the panel below, which is merely
    // hidden until its language button is pressed.
    EXPECT_EQ(engine.Current().FindObject("FixtureBinaryButton"), nullptr) << "letter rounds only";
    EXPECT_FALSE(Visible("FixturePanel"));
    Press("FixtureButton");
    EXPECT_TRUE(Visible("FixturePanel"));
    Press("FixtureLetterButton");
    EXPECT_EQ(engine.Current().BuildIndex(), scenes.back().index) << "the last scene, after the game's own";
    // One recorded bound means one draw. The 0 queued on opening the menu then picks the first of
    // the five words.
    EXPECT_EQ(random.bounds, std::vector<int>{5}) << "drawn from its five words";
    EXPECT_EQ(Answer(), "hund");
    EXPECT_EQ(Text("SubmitButton"), "Senden");
    Guess("hxund");
    Frames(1);
    // Of "hxund", the letters h, u, n and d are hits and x is the single miss, hence 4 and 1.
    EXPECT_EQ(GameWinner(), 4);
    EXPECT_EQ(WrongAnswer(), 1);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Text("ResultLabel"), "Gewonnen!");
    Press("ResultMenuButton");
    EXPECT_EQ(engine.Current().BuildIndex(), 0);
    Press("FixtureButton");
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape)) << "Escape closes its panel too";
    EXPECT_FALSE(Visible("FixturePanel"));
}

// The expected columns are collected from the scenes that have a round, in registry order, so the
// test does not name the languages or count them.
TEST_F(FixtureFromTheMenu, MoreRoundKindsThanFitSideBySideTakeTurnsOnTheStatisticsCard) {
    Open(SceneIndex::Menu, {});
    Press("StatsButton");
    std::vector<std::string> columns;
    for (const scenes::SceneRow& row : session.Scenes()) {
        if (row.round) {
            columns.push_back("Stats_" + scenes::KindKey(*row.language, *row.round));
        }
    }
    // Asks for visibility afresh at each call, so the same lambda serves after every button press
    // and after the resize.
    const auto shown = [&] {
        std::vector<std::string> visible;
        std::copy_if(columns.begin(), columns.end(), std::back_inserter(visible),
                     [&](const std::string& column) { return Visible(column); });
        return visible;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{columns.front()});
    Press("StatsNextButton");
    EXPECT_EQ(shown(), std::vector<std::string>{columns[1]});
    Press("StatsPreviousButton");
    // From the second column, the first press returns to the front and this one wraps round to the
    // back.
    Press("StatsPreviousButton");
    EXPECT_EQ(shown(), std::vector<std::string>{columns.back()}) << "round from the first to the last";
    EXPECT_TRUE(Visible(columns.back() + "_ChartCaption"));
    // The card stays open while the canvas changes, so the columns must be laid out again without
    // reopening it. Once all of them show, the paging button has to go.
    engine.SetCanvasSize({779, 360});
    EXPECT_EQ(shown(), columns) << "side by side where they fit";
    EXPECT_FALSE(Visible("StatsNextButton"));
}

} // namespace
} // namespace hangman::testing
