// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace hangman::app {

inline constexpr int kUsageStatus = 2;

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    int scene = 0;
    std::string script; // headless: empty or "-" is standard input; in the window: none means play
    std::string screenshot;
    std::string font;
    bool mute = false;
    bool reducedMotion = false;
    bool speak = false;
    // Where settings and statistics are kept; a window that plays keeps them in its default place.
    std::string state;
    std::string writeIcon;
    bool buildId = false;
    adprovider::AdSettings ads;
    // The canvas height of a headless or scripted run, and of a window when it is given.
    double canvasHeight = 640;
    bool canvasHeightGiven = false;
    // Above 360, a landscape canvas (360 tall); same rules as the height.
    double canvasWidth = 360;
    bool canvasWidthGiven = false;
};

// What a command line asks for: the options to run with, or else an exit status with what to print
// (the help on standard output, an error on standard error).
struct CommandLine {
    std::optional<Options> options;
    int status = 0;
    std::string out;
    std::string err;
};

// Every number is read in decimal only, and a value out of its range, not a number, NaN or
// infinite, is a usage error. Bad input shows in the message escaped and cut short.
CommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace hangman::app
