// SPDX-License-Identifier: MIT
// Faults around the real program: a signal or a closed window mid-run, a script or a font that would
// block, output that cannot be written. Each is a clear status, never a hang, never a false success.
#include "support/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangman::testing {
namespace {

using std::chrono::milliseconds;

struct Fault {
    std::string name;
    ProgramRun run;
    int status;
    std::string message; // all of standard error
    std::string fifo{};  // made as a FIFO without a writer before the run
    // The FIFO has a reader for the whole run, one that never reads.
    bool fifoReaderStalls = false;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const std::vector<std::string> kDummyWindow{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
const std::string kFirstDump = "{\"frame\":0,";

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

std::string FifoPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("hangman-" + name + "-" + std::to_string(getpid()) + ".fifo"))
        .string();
}

class Faults : public ::testing::TestWithParam<Fault> {};

TEST_P(Faults, EndWithTheirStatusAndMessage) {
    const Fault& fault = GetParam();
    if (!fault.fifo.empty()) {
        std::filesystem::remove(fault.fifo);
        ASSERT_EQ(mkfifo(fault.fifo.c_str(), 0600), 0) << fault.fifo;
    }
    const int reader = fault.fifoReaderStalls ? open(fault.fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_EQ(reader < 0, !fault.fifoReaderStalls) << fault.fifo;
    const ProgramResult result = RunHangman(fault.run);
    if (reader >= 0) {
        close(reader);
    }
    ASSERT_TRUE(result.exited) << result;
    EXPECT_EQ(result.status, fault.status) << result;
    EXPECT_EQ(result.err, fault.message);
    if (!fault.run.signalAfterOutput.empty()) {
        EXPECT_EQ(result.out.rfind(kFirstDump, 0), 0U) << "what ran before the signal came out";
    }
    if (!fault.fifo.empty()) {
        std::filesystem::remove(fault.fifo);
    }
}

// Many seconds of frames, so that the signal comes while they run.
const std::string kLongFrames = "dump\n" + Repeated("frames 1000000\n", 30);
const std::string kLongWaits = "dump\n" + Repeated("wait 16666\n", 30);
constexpr milliseconds kStopTimeout{20'000};

INSTANTIATE_TEST_SUITE_P(
    Interrupts, Faults,
    ::testing::Values(
        Fault{"window_script_stops_on_sigterm_in_long_frames",
              {.arguments = {"--seed", "1", "--script", "-"},
               .input = kLongFrames,
               .environment = kDummyWindow,
               .signal = SIGTERM,
               .signalAfterOutput = kFirstDump,
               .timeout = kStopTimeout},
              128 + SIGTERM,
              ""},
        Fault{"window_script_stops_on_sigint_in_a_long_wait",
              {.arguments = {"--seed", "1", "--script", "-"},
               .input = kLongWaits,
               .environment = kDummyWindow,
               .signal = SIGINT,
               .signalAfterOutput = kFirstDump,
               .timeout = kStopTimeout},
              128 + SIGINT,
              ""},
        // The interrupted read is the signal's, not the end of the script: no status 0, no screenshot.
        Fault{"window_script_stops_on_sigterm_while_it_waits_for_input",
              {.arguments = {"--seed", "1", "--script", "-", "--screenshot", "/dev/full"},
               .input = "dump\n",
               .keepInputOpen = true,
               .environment = kDummyWindow,
               .signal = SIGTERM,
               .signalAfterOutput = kFirstDump,
               .timeout = kStopTimeout},
              128 + SIGTERM,
              ""},
        Fault{"headless_stops_on_sigint_while_it_waits_for_input",
              {.arguments = {"--headless"},
               .input = "dump\n",
               .keepInputOpen = true,
               .signal = SIGINT,
               .signalAfterOutput = kFirstDump,
               .timeout = kStopTimeout},
              128 + SIGINT,
              ""},
        Fault{"headless_stops_on_sigterm_in_long_frames",
              {.arguments = {"--headless"},
               .input = kLongFrames,
               .signal = SIGTERM,
               .signalAfterOutput = kFirstDump,
               .timeout = kStopTimeout},
              128 + SIGTERM,
              ""},
        Fault{"headless_stops_on_sigterm_while_its_fifo_waits_for_a_writer",
              {.arguments = {"--headless", "--script", FifoPath("script")},
               .signal = SIGTERM,
               .signalDelay = milliseconds(300),
               .timeout = kStopTimeout},
              128 + SIGTERM,
              "",
              FifoPath("script")},
        // A screenshot of a round is larger than a pipe holds: its write waits on the reader.
        Fault{"screenshot_stops_on_sigterm_while_its_fifo_reader_does_not_read",
              {.arguments = {"--seed", "1", "--scene", "1", "--screenshot", FifoPath("shot-stalled.png")},
               .environment = kDummyWindow,
               .signal = SIGTERM,
               .signalDelay = milliseconds(1000),
               .timeout = kStopTimeout},
              128 + SIGTERM,
              "",
              FifoPath("shot-stalled.png"),
              true},
        Fault{"screenshot_stops_on_sigint_while_its_fifo_waits_for_a_reader",
              {.arguments = {"--seed", "1", "--screenshot", FifoPath("shot-unread.png")},
               .environment = kDummyWindow,
               .signal = SIGINT,
               .signalDelay = milliseconds(500),
               .timeout = kStopTimeout},
              128 + SIGINT,
              "",
              FifoPath("shot-unread.png")},
        Fault{"icon_stops_on_sigterm_while_its_fifo_waits_for_a_reader",
              {.arguments = {"--write-icon", FifoPath("icon.png")},
               .signal = SIGTERM,
               .signalDelay = milliseconds(300),
               .timeout = kStopTimeout},
              128 + SIGTERM,
              "",
              FifoPath("icon.png")},
        Fault{"dumps_stop_on_sigterm_while_standard_output_is_not_read",
              {.arguments = {"--headless"},
               .input = Repeated("dump\n", 2000),
               .outputFile = FifoPath("stalled-output"),
               .signal = SIGTERM,
               .signalDelay = milliseconds(1000),
               .timeout = kStopTimeout},
              128 + SIGTERM,
              "",
              FifoPath("stalled-output"),
              true},
        Fault{"a_fifo_is_no_usable_font",
              {.arguments = {"--font", FifoPath("font"), "--screenshot", "/dev/null"},
               .environment = kDummyWindow,
               .timeout = kStopTimeout},
              1,
              "hangman: no usable font: cannot read '" + FifoPath("font") +
                  "' as a font: not a regular file\n",
              FifoPath("font")}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    WriteErrors, Faults,
    ::testing::Values(
        Fault{"dumps_to_a_full_device",
              {.arguments = {"--headless"}, .input = "dump\ndump\n", .outputFile = "/dev/full"},
              1,
              "hangman: cannot write the output: No space left on device\n"},
        Fault{"help_to_a_full_device",
              {.arguments = {"--help"}, .outputFile = "/dev/full"},
              1,
              "hangman: cannot write the output: No space left on device\n"},
        // As `hangman --headless | head -c 1` from a parent that ignores SIGPIPE.
        Fault{"dumps_to_a_closed_pipe",
              {.arguments = {"--headless"},
               .input = Repeated("dump\n", 2000),
               .closeOutputAfter = 1,
               .ignoreBrokenPipe = true},
              1,
              "hangman: cannot write the output: Broken pipe\n"},
        // From a shell, where SIGPIPE would end the program without a word.
        Fault{"dumps_to_a_pipe_closed_from_a_shell",
              {.arguments = {"--headless"}, .input = Repeated("dump\n", 2000), .closeOutputAfter = 1},
              1,
              "hangman: cannot write the output: Broken pipe\n"},
        Fault{"screenshot_to_a_full_device",
              {.arguments = {"--seed", "1", "--screenshot", "/dev/full"}, .environment = kDummyWindow},
              1,
              "hangman: cannot write the screenshot '/dev/full': No space left on device\n"},
        Fault{"icon_to_a_full_device",
              {.arguments = {"--write-icon", "/dev/full"}},
              1,
              "hangman: cannot write the icon '/dev/full': No space left on device\n"}),
    [](const auto& info) { return info.param.name; });

// A font that cannot be used says why.
Fault FontFault(std::string name, const std::string& font, const std::string& reason) {
    return {std::move(name),
            {.arguments = {"--font", font, "--screenshot", "/dev/null"}, .environment = kDummyWindow},
            1,
            "hangman: no usable font: cannot read '" + font + "' as a font: " + reason + "\n"};
}

INSTANTIATE_TEST_SUITE_P(Fonts, Faults,
                         ::testing::Values(FontFault("missing", "/nonexistent/font.ttf",
                                                     "No such file or directory"),
                                           FontFault("a_folder", "/tmp", "not a regular file"),
                                           FontFault("not_a_font", "/etc/os-release", "not a font")),
                         [](const auto& info) { return info.param.name; });

// No standard input at all: in a window, the display's connection would otherwise take descriptor 0
// and the script reader would wait on it for good.
const std::string kClosedInput = "hangman: cannot read script '-': standard input is closed\n";

INSTANTIATE_TEST_SUITE_P(
    ClosedInput, Faults,
    ::testing::Values(Fault{"headless_without_standard_input",
                            {.arguments = {"--headless"}, .closeInput = true, .timeout = kStopTimeout},
                            2,
                            kClosedInput},
                      Fault{"window_script_without_standard_input",
                            {.arguments = {"--seed", "1", "--script", "-"},
                             .closeInput = true,
                             .environment = kDummyWindow,
                             .timeout = kStopTimeout},
                            2,
                            kClosedInput},
                      Fault{"window_screenshot_script_without_standard_input",
                            {.arguments = {"--seed", "1", "--script", "-", "--screenshot", "/dev/null"},
                             .closeInput = true,
                             .environment = kDummyWindow,
                             .timeout = kStopTimeout},
                            2,
                            kClosedInput}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace hangman::testing
