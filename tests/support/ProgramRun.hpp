// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace hangman::testing {

// One run of a real program, as a shell or a calling program would start it.
struct ProgramRun {
    std::vector<std::string> arguments{};
    // Written to standard input, which is then closed, unless it is to stay open until the end.
    std::string input{};
    bool keepInputOpen = false;
    // Starts the program with no standard input at all (descriptor 0 closed), as `<&-` does.
    bool closeInput = false;
    // Changes to the test's own environment: "NAME=value" sets a variable, "-NAME" removes it.
    std::vector<std::string> environment{};
    // Where standard output goes instead of being captured, when set (a file or a device).
    std::string outputFile{};
    // Closes the reading end of standard output once this many bytes have come, as `| head -c N`
    // would (0: never); with SIGPIPE ignored, as a parent may start a program, the writes then fail.
    std::size_t closeOutputAfter = 0;
    bool ignoreBrokenPipe = false;
    // A signal to send once the program has a handler for it, and then once standard output shows
    // signalAfterOutput, or else after signalDelay more.
    int signal = 0;
    std::string signalAfterOutput{};
    std::chrono::milliseconds signalDelay{0};
    // A limit on the program's address space in bytes (0: none).
    std::size_t memoryLimit = 0;
    // A run that has not ended by then is killed and reported as timed out.
    std::chrono::milliseconds timeout{60'000};
};

struct ProgramResult {
    bool exited = false;
    int status = -1;       // the exit status, when it exited
    int killedBy = 0;      // the signal that ended it, when one did
    bool timedOut = false; // killed by the harness after the timeout
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string& program, const ProgramRun& run);

#ifdef HANGMAN_BINARY
// The game itself, as the build made it.
inline ProgramResult RunHangman(const ProgramRun& run) { return RunProgram(HANGMAN_BINARY, run); }
#endif

// How a run ended and what it printed, for a failed expectation.
std::ostream& operator<<(std::ostream& out, const ProgramResult& result);

} // namespace hangman::testing
