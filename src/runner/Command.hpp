// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "runner/Script.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::runner {

// What one script line did: the lines it printed (a dump), or why it could not run.
struct CommandOutput {
    std::vector<std::string> lines{};
    std::string error{}; // empty when the line ran
};

struct CommandOptions {
    // A live game runs on its own clock: there, frames and wait are refused with this message.
    std::string refuseTime{};
    // Runs after every frame a frames or wait command runs.
    std::function<void()> afterFrame{};
};

// Runs a command that takes no time on the engine: press, key or dump.
CommandOutput RunInstantCommand(engine::Engine& engine, const Command& command);

// Hands the presses and keys of a Together command to the engine for its next frame, as a window hands
// it what came in since the last one. A press of an object that is not there, or has no button, is an
// error and nothing is handed over; one that cannot be pressed by the time the frame takes it is
// ignored, as a tap there would be.
std::string QueueTogether(engine::Engine& engine, const Command& command);

// Runs one script line on the engine, as a script would run it: press, key, frames, wait, dump, or
// presses and keys together, whose frame runs at once (where time is refused, it is the next frame of
// the caller's own). A blank or comment line does nothing.
CommandOutput RunCommandLine(engine::Engine& engine, std::string_view line,
                             const CommandOptions& options = {});

} // namespace hangman::runner
