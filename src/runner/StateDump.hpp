// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"

#include <iosfwd>
#include <string>
#include <string_view>

namespace hangman::runner {

// The state of the running scene as one line of JSON.
std::string DumpState(const engine::Engine& engine);

// A log line of the game as one line of JSON.
std::string LogLine(std::string_view utf8);

// Prints the game's log lines as JSON lines on out, in their place among the dumps, and the engine's
// warnings on err.
engine::LogSink LogPrinter(std::ostream& out, std::ostream& err);

} // namespace hangman::runner
