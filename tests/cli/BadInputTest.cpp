// Bad command lines and bad script lines, run through the real program: each gets its exact message on
// standard error and exit status 2, and nothing runs after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct BadInput {
    const char* name;
    const char* arguments;
    const char* script;
    const char* message;
};

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveTheirMessageAndStatusTwoAndRunNothing) {
    const BadInput& input = GetParam();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hangman-bad-input";
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / (std::string(input.name) + ".txt");
    const std::filesystem::path out = dir / (std::string(input.name) + ".out");
    const std::filesystem::path err = dir / (std::string(input.name) + ".err");
    std::ofstream(script) << input.script;
    const std::string command = "'" HANGMAN_BINARY "' " + std::string(input.arguments) + " < '" +
                                script.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
    EXPECT_EQ(Read(err), input.message);
    EXPECT_EQ(Read(out), "") << "nothing may run after a bad input";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadInputs,
    ::testing::Values(
        BadInput{"unknown_flag", "--headless --bogus", "dump\n",
                 "The following argument was not expected: --bogus\nRun with --help for more information.\n"},
        BadInput{"extra_argument", "--headless extra", "dump\n",
                 "The following argument was not expected: extra\nRun with --help for more information.\n"},
        BadInput{"seed_not_a_number", "--headless --seed x", "dump\n",
                 "Could not convert: --seed = x\nRun with --help for more information.\n"},
        BadInput{"scene_out_of_range", "--headless --scene 9", "dump\n",
                 "--scene: Value 9 not in range 0 to 4\nRun with --help for more information.\n"},
        BadInput{"negative_scene", "--headless --scene -1", "dump\n",
                 "--scene: Value -1 not in range 0 to 4\nRun with --help for more information.\n"},
        BadInput{
            "fill_above_one", "--headless --ad-fill 2", "dump\n",
            "--ad-fill: Value 2 not in range 0.000000 to 1.000000\nRun with --help for more information.\n"},
        BadInput{
            "negative_latency", "--headless --ad-latency -1", "dump\n",
            "--ad-latency: Value -1 not in range 0.000000 to 60.000000\nRun with --help for more information.\n"},
        BadInput{"screenshot_headless", "--headless --screenshot a.png", "dump\n",
                 "--headless excludes --screenshot\nRun with --help for more information.\n"},
        BadInput{"font_headless", "--headless --font f.ttf", "dump\n",
                 "--headless excludes --font\nRun with --help for more information.\n"},
        BadInput{"missing_script", "--headless --script /nonexistent/s.txt", "",
                 "hangman: cannot read script '/nonexistent/s.txt': No such file or directory\n"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ScriptLines, BadInputs,
    ::testing::Values(
        BadInput{"unknown_command", "--headless --seed 1", "# start\nfly\ndump\n",
                 "hangman: script line 2: unknown command 'fly'\n"},
        BadInput{"press_without_name", "--headless", "press\ndump\n",
                 "hangman: script line 1: press takes one object name\n"},
        BadInput{"no_such_object", "--headless", "press Nowhere\ndump\n",
                 "hangman: script line 1: no object named 'Nowhere' in scene 0\n"},
        BadInput{"object_without_button", "--headless", "press TitleLabel\ndump\n",
                 "hangman: script line 1: 'TitleLabel' has no button\n"},
        BadInput{"hidden_button", "--headless", "press EnglishLetterButton\ndump\n",
                 "hangman: script line 1: 'EnglishLetterButton' is not pressable now\n"},
        BadInput{
            "unknown_key", "--headless", "key F5\ndump\n",
            "hangman: script line 1: unknown key 'F5' (keys are letters, digits, Enter, Escape and Backspace)\n"},
        BadInput{"frames_not_a_number", "--headless", "frames ten\ndump\n",
                 "hangman: script line 1: frames takes a whole number from 0 to 1000000\n"},
        BadInput{"wait_too_long", "--headless", "wait 1e9\ndump\n",
                 "hangman: script line 1: wait takes a number of seconds from 0 to 16666\n"},
        BadInput{"dump_with_argument", "--headless", "dump all\ndump\n",
                 "hangman: script line 1: dump takes no argument\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
