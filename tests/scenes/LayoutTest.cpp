// SPDX-License-Identifier: MIT
// The layouts as a player meets them: on taller phones, with each language's keyboard, the word
// centred, and the menu's panels open under their buttons.
#include "runner/StateDump.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <nlohmann/json.hpp>

namespace hangman::testing {
namespace {

class Layout : public GameFixture {};

TEST_F(Layout, ATallerCanvasMovesTheInputDownAndGivesTheRestToTheFigureAndTheWord) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    const engine::Rect key = Rect("Key_a");
    const engine::Rect slot = Rect("HangmanLetter0");
    const engine::Rect hint = Rect("HintButton");
    engine.SetCanvasHeight(780);
    EXPECT_FLOAT_EQ(Rect("Key_a").y, key.y + 140);
    EXPECT_FLOAT_EQ(Rect("HangmanLetter0").y + Rect("HangmanLetter0").h, slot.y + slot.h + 140)
        << "the word stays just above the input";
    EXPECT_FLOAT_EQ(Rect("HangmanLetter0").h, 56) << "the slots grow to their tallest";
    EXPECT_FLOAT_EQ(Rect("ResultCard").y, 436 + 140);
    EXPECT_FLOAT_EQ(Rect("HintButton").y, hint.y) << "the top stays";
    EXPECT_FLOAT_EQ(Rect("FigureFrame").h, 182 + 140 - 12) << "the figure takes the rest";
    EXPECT_FLOAT_EQ(Rect("HintLabel").y, 296 + 140 - 12) << "the hint's band follows the figure";
    EXPECT_FLOAT_EQ(Rect("Background").h, 780) << "the background fills the canvas";
    EXPECT_FLOAT_EQ(Rect("AdOverlay").h, 780);
    EXPECT_EQ(nlohmann::json::parse(runner::DumpState(engine))["canvas"], (nlohmann::json{360, 780}));
    // A button is pressed where it is drawn.
    const engine::Rect moved = Rect("Key_a");
    EXPECT_EQ(engine.ButtonAt({moved.x + 4, moved.y + 4}), &Object("Key_a"));
}

TEST_F(Layout, TheCanvasHeightStaysBetweenTheShortestAndTheTallestLayout) {
    Open(SceneIndex::Menu, {});
    engine.SetCanvasHeight(500);
    EXPECT_FLOAT_EQ(engine.CanvasHeight(), 640);
    engine.SetCanvasHeight(2000);
    EXPECT_FLOAT_EQ(engine.CanvasHeight(), 800);
    EXPECT_FLOAT_EQ(Rect("QuitButton").y, 568 + 160);
    engine.LoadScene(BuildIndex(SceneIndex::EnglishBinary));
    Frames(1);
    EXPECT_FLOAT_EQ(Rect("Key_0").y, 536 + 160) << "a new scene is built for the canvas as it is";
}

struct Keyboard {
    const char* name;
    SceneIndex scene;
    const char* topRowKey;    // z in QWERTZ, y in QWERTY
    const char* bottomRowKey; // the other one
};

class Keyboards : public Layout, public ::testing::WithParamInterface<Keyboard> {};

TEST_P(Keyboards, FollowTheLanguagesPhoneKeyboard) {
    Open(GetParam().scene, {0});
    EXPECT_FLOAT_EQ(Rect(GetParam().topRowKey).y, Rect("Key_q").y);
    EXPECT_FLOAT_EQ(Rect(GetParam().bottomRowKey).y, Rect("Key_m").y);
    EXPECT_FLOAT_EQ(Rect("Key_t").x + 35, Rect(GetParam().topRowKey).x) << "right after t";
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, Keyboards,
    ::testing::Values(Keyboard{"EnglishQwerty", SceneIndex::EnglishLetters, "Key_y", "Key_z"},
                      Keyboard{"HungarianQwertz", SceneIndex::HungarianLetters, "Key_z", "Key_y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, TheWordIsCentred) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab, hungarian::kFilmtekercs});
    const float left = Rect("HangmanLetter0").x;
    const engine::Rect last = Rect("HangmanLetter2");
    EXPECT_NEAR(left, engine::kCanvasWidth - (last.x + last.w), 0.01);
    Press("NewRoundButton");
    EXPECT_NEAR(Rect("HangmanLetter0").x, engine::kCanvasWidth - (Rect("HangmanLetter10").x + last.w), 0.01)
        << "eleven letters, centred at once";
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(Layout, BothLanguagePanelsOpenUnderTheirButtonsAndFit) {
    Open(SceneIndex::Menu, {});
    Press("EnglishButton");
    Press("HungarianButton");
    for (const char* language : {"English", "Hungarian"}) {
        const engine::Rect button = Rect(std::string(language) + "Button");
        const engine::Rect panel = Rect(std::string(language) + "Panel");
        EXPECT_FLOAT_EQ(panel.x, button.x) << language;
        EXPECT_GT(panel.y, button.y + button.h - 0.01F) << language;
        EXPECT_LT(panel.y + panel.h, Rect("QuitButton").y) << language;
    }
    EXPECT_FALSE(Overlap(Rect("EnglishPanel"), Rect("HungarianPanel")));
    EXPECT_TRUE(Pressable("EnglishBinaryButton"));
    EXPECT_TRUE(Pressable("HungarianLetterButton"));
}

} // namespace
} // namespace hangman::testing
