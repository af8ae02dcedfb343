// SPDX-License-Identifier: MIT
// Bad command lines and bad script lines, run through the real program: each gets its exact message on
// standard error and exit status 2, and nothing runs after it.
#include "session/SceneRegistry.hpp"
#include "support/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hangman::testing {
namespace {

struct BadInput {
    std::string name;
    ProgramRun run;
    std::string message;
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

const std::string kHelpHint = "\nRun with --help for more information.\n";
// The build indices of the registered scenes, as a range reads.
const std::string kScenes = "0 to " + std::to_string(session::LastGameScene());

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveTheirMessageAndStatusTwoAndRunNothing) {
    const ProgramResult result = RunHangman(GetParam().run);
    ASSERT_TRUE(result.exited) << result;
    EXPECT_EQ(result.status, 2) << result;
    EXPECT_EQ(result.err, GetParam().message);
    EXPECT_EQ(result.out, "") << "nothing may run after a bad input";
}

BadInput CommandLine(std::string name, std::vector<std::string> arguments, std::string message) {
    return {std::move(name), {.arguments = std::move(arguments), .input = "dump\n"}, std::move(message)};
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadInputs,
    ::testing::Values(
        CommandLine("unknown_flag", {"--headless", "--bogus"},
                    "hangman: The following argument was not expected: --bogus" + kHelpHint),
        CommandLine("extra_argument", {"--headless", "extra"},
                    "hangman: The following argument was not expected: extra" + kHelpHint),
        CommandLine("seed_not_a_number", {"--headless", "--seed", "x"},
                    "hangman: Could not convert: --seed = x" + kHelpHint),
        CommandLine("seed_in_exponent_form", {"--headless", "--seed", "1e23"},
                    "hangman: Could not convert: --seed = 1e23" + kHelpHint),
        CommandLine("negative_seed", {"--headless", "--seed", "-1"},
                    "hangman: --seed: Value -1 not in range 0 to 18446744073709551615" + kHelpHint),
        CommandLine("seed_beyond_64_bits", {"--headless", "--seed", "18446744073709551616"},
                    "hangman: --seed: Value 18446744073709551616 not in range 0 to 18446744073709551615" +
                        kHelpHint),
        CommandLine("scene_out_of_range", {"--headless", "--scene", "9"},
                    "hangman: --scene: Value 9 not in range " + kScenes + kHelpHint),
        CommandLine("negative_scene", {"--headless", "--scene", "-1"},
                    "hangman: --scene: Value -1 not in range " + kScenes + kHelpHint),
        CommandLine("scene_in_hexadecimal", {"--headless", "--scene", "0x1"},
                    "hangman: --scene: Value 0x1 not in range " + kScenes + kHelpHint),
        CommandLine("fill_above_one", {"--headless", "--ad-fill", "2"},
                    "hangman: --ad-fill: Value 2 not in range 0 to 1" + kHelpHint),
        CommandLine("fill_nan", {"--headless", "--ad-fill", "nan"},
                    "hangman: --ad-fill: Value nan not in range 0 to 1" + kHelpHint),
        CommandLine("negative_latency", {"--headless", "--ad-latency", "-1"},
                    "hangman: --ad-latency: Value -1 not in range 0 to 60" + kHelpHint),
        CommandLine("latency_nan", {"--headless", "--ad-latency", "NaN"},
                    "hangman: --ad-latency: Value NaN not in range 0 to 60" + kHelpHint),
        CommandLine("duration_nan", {"--headless", "--ad-duration", "-nan"},
                    "hangman: --ad-duration: Value -nan not in range 0 to 60" + kHelpHint),
        CommandLine("duration_infinite", {"--headless", "--ad-duration", "inf"},
                    "hangman: --ad-duration: Value inf not in range 0 to 60" + kHelpHint),
        CommandLine("canvas_taller_than_a_layout_goes", {"--headless", "--canvas-height", "900"},
                    "hangman: --canvas-height: Value 900 not in range 640 to 800" + kHelpHint),
        CommandLine("canvas_height_nan", {"--headless", "--canvas-height", "nan"},
                    "hangman: --canvas-height: Value nan not in range 640 to 800" + kHelpHint),
        CommandLine("canvas_wider_than_a_layout_goes", {"--headless", "--canvas-width", "901"},
                    "hangman: --canvas-width: Value 901 not in range 360 to 900" + kHelpHint),
        CommandLine("canvas_narrower_than_upright", {"--headless", "--canvas-width", "320"},
                    "hangman: --canvas-width: Value 320 not in range 360 to 900" + kHelpHint),
        CommandLine("canvas_between_upright_and_landscape", {"--headless", "--canvas-width", "400"},
                    "hangman: --canvas-width: Value 400 not in range 360, or 560 to 900" + kHelpHint),
        CommandLine("landscape_canvas_given_a_height",
                    {"--headless", "--canvas-width", "844", "--canvas-height", "700"},
                    "hangman: --canvas-height: a landscape canvas (--canvas-width above 360) is 360 tall" +
                        kHelpHint),
        CommandLine(
            "landscape_height_on_an_upright_canvas", {"--headless", "--canvas-height", "360"},
            "hangman: --canvas-height: Value 360 not in range 640 to 800 (360 is a landscape canvas, 560 to 900 "
            "wide)" +
                kHelpHint),
        CommandLine("screenshot_headless", {"--headless", "--screenshot", "a.png"},
                    "hangman: --headless excludes --screenshot" + kHelpHint),
        CommandLine("font_headless", {"--headless", "--font", "f.ttf"},
                    "hangman: --headless excludes --font" + kHelpHint),
        // An empty file name would mean no file: a window instead of a screenshot, stdin instead of a script.
        CommandLine("empty_screenshot_name", {"--seed", "1", "--screenshot", ""},
                    "hangman: --screenshot: the file name is empty" + kHelpHint),
        CommandLine("empty_script_name", {"--headless", "--script", ""},
                    "hangman: --script: the file name is empty" + kHelpHint),
        CommandLine("empty_font_name", {"--font", "", "--screenshot", "a.png"},
                    "hangman: --font: the file name is empty" + kHelpHint),
        CommandLine("empty_state_name", {"--headless", "--state", ""},
                    "hangman: --state: the file name is empty" + kHelpHint),
        CommandLine("empty_icon_name", {"--write-icon", ""},
                    "hangman: --write-icon: the file name is empty" + kHelpHint),
        // Writing the icon or printing the build id runs no game, so a run's options are refused.
        CommandLine("icon_with_a_screenshot", {"--write-icon", "icon.png", "--screenshot", "a.png"},
                    "hangman: --screenshot excludes --write-icon" + kHelpHint),
        CommandLine("icon_with_a_script", {"--write-icon", "icon.png", "--headless"},
                    "hangman: --headless excludes --write-icon" + kHelpHint),
        CommandLine("build_id_with_a_seed", {"--build-id", "--seed", "1"},
                    "hangman: --seed excludes --build-id" + kHelpHint),
        CommandLine("build_id_with_the_icon", {"--build-id", "--write-icon", "icon.png"},
                    "hangman: --write-icon excludes --build-id" + kHelpHint),
        CommandLine("write_icon_without_path", {"--write-icon"},
                    "hangman: --write-icon: 1 required TEXT missing" + kHelpHint),
        CommandLine("control_characters_shown_escaped", {"--headless", "--\x1b[2J\x9b\xc2\x9b"},
                    "hangman: The following argument was not expected: --\\x1b[2J\\x9b\\xc2\\x9b" +
                        kHelpHint),
        CommandLine("long_value_cut", {"--headless", "--scene", std::string(300, '7')},
                    "hangman: --scene: Value " + std::string(200, '7') + "... not in range " + kScenes +
                        kHelpHint),
        CommandLine("missing_script", {"--headless", "--script", "/nonexistent/s.txt"},
                    "hangman: cannot read script '/nonexistent/s.txt': No such file or directory\n"),
        CommandLine("script_is_a_directory", {"--headless", "--script", "/"},
                    "hangman: cannot read script '/': Is a directory\n"),
        CommandLine("script_read_error", {"--headless", "--script", "/proc/self/mem"},
                    "hangman: cannot read script '/proc/self/mem': Input/output error\n")),
    [](const auto& info) { return info.param.name; });

BadInput ScriptLine(std::string name, std::string script, std::string message) {
    return {std::move(name), {.arguments = {"--headless"}, .input = std::move(script)}, std::move(message)};
}

INSTANTIATE_TEST_SUITE_P(
    ScriptLines, BadInputs,
    ::testing::Values(
        ScriptLine("unknown_command", "# start\nfly\ndump\n",
                   "hangman: script line 2: unknown command 'fly'\n"),
        ScriptLine("press_without_name", "press\ndump\n",
                   "hangman: script line 1: press takes one object name\n"),
        ScriptLine("no_such_object", "press Nowhere\ndump\n",
                   "hangman: script line 1: no object named 'Nowhere' in scene 0\n"),
        ScriptLine("object_without_button", "press TitleLabel\ndump\n",
                   "hangman: script line 1: 'TitleLabel' has no button\n"),
        ScriptLine("hidden_button", "press EnglishLetterButton\ndump\n",
                   "hangman: script line 1: 'EnglishLetterButton' is not pressable now\n"),
        BadInput{"used_key_after_a_round_of_presses",
                 {.arguments = {"--headless", "--seed", "1", "--scene", "1"},
                  .input = "# Key_a is used once \"a\" has been submitted.\npress Key_a\npress SubmitButton\n"
                           "press Key_a\ndump\n"},
                 "hangman: script line 4: 'Key_a' is not pressable now\n"},
        ScriptLine(
            "unknown_key", "key F5\ndump\n",
            "hangman: script line 1: unknown key 'F5' (keys are letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space)\n"),
        ScriptLine("frames_not_a_number", "frames ten\ndump\n",
                   "hangman: script line 1: frames takes a whole number from 0 to 1000000\n"),
        ScriptLine("wait_too_long", "wait 1e9\ndump\n",
                   "hangman: script line 1: wait takes a number of seconds from 0 to 16666\n"),
        ScriptLine("wait_just_beyond_its_bound", "wait 16666.5\ndump\n",
                   "hangman: script line 1: wait takes a number of seconds from 0 to 16666\n"),
        ScriptLine("dump_with_argument", "dump all\ndump\n",
                   "hangman: script line 1: dump takes no argument\n"),
        ScriptLine("control_characters_shown_escaped", "\x1b]0;title\x07\ndump\n",
                   "hangman: script line 1: unknown command '\\x1b]0;title\\x07'\n"),
        ScriptLine("long_name_cut", "press " + std::string(300, 'N') + "\ndump\n",
                   "hangman: script line 1: no object named '" + std::string(200, 'N') + "...' in scene 0\n"),
        ScriptLine("line_too_long", "# a comment\n#" + std::string(65536, ' ') + "\ndump\n",
                   "hangman: script line 2: line longer than 65536 bytes\n"),
        // Read in bounded memory: the line is refused long before the limit is reached.
        BadInput{"endless_line",
                 {.arguments = {"--headless", "--script", "/dev/zero"}, .memoryLimit = 256U << 20U},
                 "hangman: script line 1: line longer than 65536 bytes\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace hangman::testing
