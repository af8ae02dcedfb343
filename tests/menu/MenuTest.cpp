// SPDX-License-Identifier: MIT
#include "menu/MainMenuManager.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

class Menu : public GameFixture {
protected:
    void SetUp() override { Open(SceneIndex::Menu, {}); }

    std::pair<bool, bool> Panels() { return {Visible("EnglishPanel"), Visible("HungarianPanel")}; }
    void SetPanels(std::pair<bool, bool> shown) {
        Object("EnglishPanel").SetActive(shown.first);
        Object("HungarianPanel").SetActive(shown.second);
    }
};

TEST_F(Menu, OpensWithBothPanelsHidden) {
    EXPECT_EQ(Panels(), std::make_pair(false, false));
    EXPECT_TRUE(Pressable("EnglishButton"));
    EXPECT_TRUE(Pressable("QuitButton"));
}

TEST_F(Menu, PanelTable) {
    using Shown = std::pair<bool, bool>;
    auto& manager = ControllerOf<menu::MainMenuManager>();
    const Shown states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Shown& from : states) {
        SetPanels(from);
        manager.Enpanel();
        EXPECT_EQ(Panels(), Shown(true, from.second));
        SetPanels(from);
        manager.Hupanel();
        EXPECT_EQ(Panels(), Shown(from.first, true));
        SetPanels(from);
        manager.ReturnMainmenu();
        EXPECT_EQ(Panels(), Shown(false, false));
    }
}

TEST_F(Menu, ButtonsReachThePanelHandlers) {
    Press("EnglishButton");
    Press("HungarianButton");
    EXPECT_EQ(Panels(), std::make_pair(true, true)) << "both fit on screen at once";
    Press("HungarianBackButton");
    EXPECT_EQ(Panels(), std::make_pair(false, false));
}

TEST_F(Menu, EscapeClosesThePanels) {
    Press("EnglishButton");
    Press("HungarianButton");
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape));
    EXPECT_EQ(Panels(), std::make_pair(false, false));
    EXPECT_FALSE(engine.PressKey(platform::Key::Escape)) << "nothing left to close";
}

TEST_F(Menu, EveryRoundButtonLoadsItsBuildIndexAndEveryRoundReturns) {
    const std::pair<const char*, int> rounds[] = {{"EnglishLetterButton", 1},
                                                  {"EnglishBinaryButton", 2},
                                                  {"HungarianLetterButton", 3},
                                                  {"HungarianBinaryButton", 4}};
    for (const auto& [button, index] : rounds) {
        Press(std::string(button).starts_with("English") ? "EnglishButton" : "HungarianButton");
        Press(button);
        EXPECT_EQ(engine.Current().BuildIndex(), index);
        Press("MenuButton");
        EXPECT_EQ(engine.Current().BuildIndex(), 0);
        EXPECT_EQ(Panels(), std::make_pair(false, false)) << "a new menu scene";
    }
}

TEST_F(Menu, TheResultPanelAndEscapeLeadBackToo) {
    random.Push(9); // "acid"
    Press("EnglishButton");
    Press("EnglishLetterButton");
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape));
    EXPECT_EQ(engine.Current().BuildIndex(), 0);
    Press("EnglishButton");
    Press("EnglishLetterButton");
    Guess("befghj");
    Frames(1);
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape)) << "Escape reaches the result panel's menu button";
    EXPECT_EQ(engine.Current().BuildIndex(), 0);
}

TEST_F(Menu, ReturningStartsAFreshRound) {
    for (int draw : {9, 9}) {
        random.Push(draw);
    }
    Press("EnglishButton");
    Press("EnglishLetterButton");
    Guess("axe");
    Frames(1);
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_EQ(WrongAnswer(), 2);
    Press("MenuButton");
    Press("EnglishButton");
    Press("EnglishLetterButton");
    EXPECT_EQ(Answer(), "acid");
    EXPECT_EQ(GameWinner(), 0);
    EXPECT_EQ(WrongAnswer(), 0);
    EXPECT_EQ(VisibleSlots(), (std::vector<std::string>{"_", "_", "_", "_"}));
    EXPECT_EQ(VisibleParts(), 0);
    EXPECT_EQ(Text("WrongLetter1"), "");
    EXPECT_TRUE(Pressable("Key_a")) << "no used marks survive";
    EXPECT_FALSE(Visible("HintLabel"));
}

TEST_F(Menu, QuitEndsTheProgram) {
    EXPECT_FALSE(engine.QuitRequested());
    Press("QuitButton");
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(SceneRegistry, HoldsEveryBuiltInSceneAtItsBuildIndex) {
    using content::RoundKind;
    struct Row {
        SceneIndex scene;
        const content::Language& language;
        std::optional<RoundKind> round;
    };
    const Row expected[] = {{SceneIndex::Menu, content::English(), std::nullopt},
                            {SceneIndex::EnglishLetters, content::English(), RoundKind::Letters},
                            {SceneIndex::EnglishBinary, content::English(), RoundKind::Binary},
                            {SceneIndex::HungarianLetters, content::Hungarian(), RoundKind::Letters},
                            {SceneIndex::HungarianBinary, content::Hungarian(), RoundKind::Binary}};
    const scenes::SceneRegistry& registry = session::GameSceneRegistry();
    ASSERT_GE(registry.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(registry[i].index, BuildIndex(expected[i].scene)) << i;
        EXPECT_EQ(registry[i].language, &expected[i].language) << i;
        EXPECT_EQ(registry[i].round, expected[i].round) << i;
    }
    // A language after them takes the next indices, a round each.
    for (std::size_t i = 0; i < registry.size(); ++i) {
        EXPECT_EQ(registry[i].index, static_cast<int>(i));
        EXPECT_EQ(registry[i].round.has_value(), i > 0) << "the menu first, then only rounds";
    }
    EXPECT_EQ(session::LastGameScene(), registry.back().index);
}

TEST(MenuWithoutQuit, HasNoQuitButtonWhereTheProgramCannotEndItself) {
    engine::VirtualClock clock;
    ScriptedRandom random;
    adprovider::HouseAds ads(houseads::Settings{});
    session::GameSession session(clock, random, [](engine::LogLevel, std::string_view) {}, ads.Provider(),
                                 {.quitButton = false});
    session.Engine().Open(BuildIndex(SceneIndex::Menu));
    EXPECT_FALSE(session.Engine().Current().FindObject("QuitButton")->IsVisible());
    EXPECT_EQ(session.Engine().Press("QuitButton"), engine::Engine::PressResult::NotPressable);
}

} // namespace
} // namespace hangman::testing
