// SPDX-License-Identifier: MIT
#include "runner/Script.hpp"

#include <gtest/gtest.h>

namespace hangman::runner {
namespace {

using Kind = Command::Kind;

struct GoodLine {
    const char* line;
    Kind kind;
    std::string argument;
    std::int64_t frames;
};

class ScriptGoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLines, Parse) {
    const GoodLine& expected = GetParam();
    ParsedLine parsed = ParseScriptLine(expected.line);
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->kind, expected.kind);
    const Command& command = *parsed.command;
    EXPECT_EQ(command.kind == Kind::Key ? platform::KeyName(command.key) : command.argument,
              expected.argument);
    EXPECT_EQ(parsed.command->frames, expected.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ScriptGoodLines,
    ::testing::Values(GoodLine{"press SubmitButton", Kind::Press, "SubmitButton", 0},
                      GoodLine{"  press\tKey_a  \r", Kind::Press, "Key_a", 0},
                      GoodLine{"key R", Kind::Key, "R", 0}, GoodLine{"key Enter", Kind::Key, "Enter", 0},
                      GoodLine{"key 0", Kind::Key, "0", 0}, GoodLine{"key 7", Kind::Key, "7", 0},
                      GoodLine{"key Tab", Kind::Key, "Tab", 0},
                      GoodLine{"key Shift+Tab", Kind::Key, "Shift+Tab", 0},
                      GoodLine{"key Space", Kind::Key, "Space", 0}, GoodLine{"frames 0", Kind::Frames, "", 0},
                      GoodLine{"frames 120", Kind::Frames, "", 120}, GoodLine{"wait 2", Kind::Wait, "", 120},
                      GoodLine{"wait 0.5", Kind::Wait, "", 30}, GoodLine{"wait 0.01", Kind::Wait, "", 1},
                      GoodLine{"wait .5", Kind::Wait, "", 30}, GoodLine{"wait 1e1", Kind::Wait, "", 600},
                      GoodLine{"wait 16666", Kind::Wait, "", 999960},
                      GoodLine{"frames 1000000", Kind::Frames, "", 1000000},
                      GoodLine{"frames 007", Kind::Frames, "", 7}, GoodLine{"dump", Kind::Dump, "", 0}));

TEST(Script, SkipsBlankAndCommentLines) {
    for (const char* line : {"", "   ", "\r", "# a comment", "  # indented comment"}) {
        ParsedLine parsed = ParseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

struct BadLine {
    const char* line;
    const char* error;
};

class ScriptBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLines, ReportWhatIsWrong) {
    ParsedLine parsed = ParseScriptLine(GetParam().line);
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ScriptBadLines,
    ::testing::Values(
        BadLine{"jump", "unknown command 'jump'"}, BadLine{"Dump", "unknown command 'Dump'"},
        BadLine{"dump now", "dump takes no argument"}, BadLine{"press", "press takes one object name"},
        BadLine{"press A B", "press takes one object name"}, BadLine{"key", "key takes one key"},
        BadLine{
            "key F5",
            "unknown key 'F5' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
        BadLine{
            "key é",
            "unknown key 'é' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
        BadLine{
            "key enter",
            "unknown key 'enter' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
        BadLine{
            "key ab",
            "unknown key 'ab' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
        BadLine{"frames", "frames takes a whole number from 0 to 1000000"},
        BadLine{"frames -1", "frames takes a whole number from 0 to 1000000"},
        BadLine{"frames 1.5", "frames takes a whole number from 0 to 1000000"},
        BadLine{"frames 1000001", "frames takes a whole number from 0 to 1000000"},
        BadLine{"frames 99999999999999999999", "frames takes a whole number from 0 to 1000000"},
        BadLine{"wait x", "wait takes a number of seconds from 0 to 16666"},
        BadLine{"wait -0.5", "wait takes a number of seconds from 0 to 16666"},
        BadLine{"wait nan", "wait takes a number of seconds from 0 to 16666"},
        BadLine{"wait inf", "wait takes a number of seconds from 0 to 16666"},
        BadLine{"wait 1e9", "wait takes a number of seconds from 0 to 16666"},
        BadLine{"press A;", "a command is missing around ';'"},
        BadLine{"press A; ; key B", "a command is missing around ';'"},
        BadLine{"key 1; frames 1", "only press and key commands share a line, separated by ';'"},
        BadLine{"press A; dump", "only press and key commands share a line, separated by ';'"},
        BadLine{
            "key 1; key F5",
            "unknown key 'F5' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)"},
        BadLine{"press A; press B C", "press takes one object name"},
        // Only a line of presses and keys is split: any other keeps its ';' in its words.
        BadLine{"frames 1; press A", "frames takes a whole number from 0 to 1000000"},
        BadLine{"x;y", "unknown command 'x;y'"}));

// Presses and keys that share a line, in their order.
TEST(Script, PressesAndKeysSeparatedBySemicolonsAreOneFramesInput) {
    ParsedLine parsed = ParseScriptLine(" press Key_1;key Enter ;  press SubmitButton\r");
    ASSERT_TRUE(parsed.command) << parsed.error;
    const Command& together = *parsed.command;
    EXPECT_EQ(together.kind, Kind::Together);
    ASSERT_EQ(together.inputs.size(), 3U);
    EXPECT_EQ(together.inputs[0].kind, Kind::Press);
    EXPECT_EQ(together.inputs[0].argument, "Key_1");
    EXPECT_EQ(together.inputs[1].kind, Kind::Key);
    EXPECT_EQ(together.inputs[1].key, platform::Key::Enter);
    EXPECT_EQ(together.inputs[2].argument, "SubmitButton");
}

} // namespace
} // namespace hangman::runner
