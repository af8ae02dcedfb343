#pragma once

#include "engine/Engine.hpp"

#include <string>
#include <string_view>

namespace hangman::runner {

// The state of the running scene as one line of JSON.
std::string DumpState(const engine::Engine& engine);

// A log line of the game as one line of JSON.
std::string LogLine(std::string_view utf8);

} // namespace hangman::runner
