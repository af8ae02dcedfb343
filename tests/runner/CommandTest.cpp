// SPDX-License-Identifier: MIT
#include "runner/Command.hpp"
#include "runner/StateDump.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <nlohmann/json.hpp>

namespace hangman::testing {
namespace {

class CommandTest : public GameFixture {};

TEST_F(CommandTest, RunsPressesAndKeysAtOnceAndDumpsAsTheScriptDoes) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(runner::RunCommandLine(engine, "press Key_a").error, "");
    EXPECT_EQ(runner::RunCommandLine(engine, "key Enter").error, "");
    const runner::CommandOutput dump = runner::RunCommandLine(engine, "  dump ");
    ASSERT_EQ(dump.lines.size(), 1U);
    EXPECT_EQ(dump.lines[0], runner::DumpState(engine));
    EXPECT_EQ(nlohmann::json::parse(dump.lines[0])["round"]["gameWinner"], 1);
    EXPECT_EQ(dump.error, "");
}

TEST_F(CommandTest, SaysWhyALineCannotRun) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    struct Case {
        const char* line;
        const char* error;
    };
    for (
        const Case& c :
        {Case{"press Nothing", "no object named 'Nothing' in scene 1"},
         Case{"press HangmanLetter0", "'HangmanLetter0' has no button"},
         Case{
             "key F1",
             "unknown key 'F1' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
         Case{"fly", "unknown command 'fly'"}}) {
        const runner::CommandOutput output = runner::RunCommandLine(engine, c.line);
        EXPECT_EQ(output.error, c.error) << c.line;
        EXPECT_TRUE(output.lines.empty()) << c.line;
    }
    EXPECT_EQ(engine.FrameCount(), 0);
}

TEST_F(CommandTest, RunsFramesUnlessTheGameKeepsItsOwnTime) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    int after = 0;
    EXPECT_EQ(runner::RunCommandLine(engine, "wait 0.5", {.afterFrame = [&after] { ++after; }}).error, "");
    EXPECT_EQ(engine.FrameCount(), 30);
    EXPECT_EQ(after, 30);
    const runner::CommandOutput refused =
        runner::RunCommandLine(engine, "frames 2", {.refuseTime = "not here"});
    EXPECT_EQ(refused.error, "not here");
    EXPECT_EQ(engine.FrameCount(), 30);
    EXPECT_TRUE(runner::RunCommandLine(engine, "# a comment").lines.empty());
}

// Presses and keys of one line are one frame's input: the frame runs at once, or where the game keeps
// its own time, they wait for its next frame. An object that is not there stops the line before any of
// it is handed over; one that cannot be pressed when the frame comes is passed over, as a tap would be.
TEST_F(CommandTest, PressesAndKeysTogetherArriveInOneFrame) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(runner::RunCommandLine(engine, "press Key_a; key Enter").error, "");
    EXPECT_EQ(engine.FrameCount(), 1);
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_EQ(runner::RunCommandLine(engine, "press Key_c; press Nothing").error,
              "no object named 'Nothing' in scene 1");
    EXPECT_EQ(runner::RunCommandLine(engine, "press Key_c; press HangmanLetter0").error,
              "'HangmanLetter0' has no button");
    EXPECT_EQ(Text("GuessLabel"), "") << "nothing of a refused line is handed over";
    EXPECT_EQ(
        runner::RunCommandLine(engine, "press Key_c; press SubmitButton", {.refuseTime = "not here"}).error,
        "");
    EXPECT_EQ(engine.FrameCount(), 1) << "the game's own next frame takes them";
    Frames(1);
    EXPECT_EQ(GameWinner(), 2);
    EXPECT_EQ(runner::RunCommandLine(engine, "press Key_a; press SubmitButton").error, "")
        << "a used key is passed over, as a tap on it";
    EXPECT_EQ(GameWinner(), 2);
    EXPECT_EQ(WrongAnswer(), 0);
}

} // namespace
} // namespace hangman::testing
