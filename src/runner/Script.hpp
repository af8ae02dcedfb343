// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Clock.hpp"
#include "platform/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::runner {

struct Command {
    // Together: presses and keys of one line, "press A; key Enter", that arrive as one frame's input.
    enum class Kind { Press, Key, Frames, Wait, Dump, Together };
    Kind kind = Kind::Dump;
    std::string argument{}; // Press: object name
    std::int64_t frames = 0;
    double seconds = 0;
    platform::Key key{};
    std::vector<Command> inputs{}; // Together: each a Press or a Key
};

// One script line: a command, nothing (a blank or comment line), or an error message.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

inline constexpr std::int64_t kMaxFrames = 1'000'000;
// The longest wait in whole seconds that kMaxFrames covers.
inline constexpr std::int64_t kMaxWaitSeconds = kMaxFrames / engine::kFramesPerSecond;

ParsedLine ParseScriptLine(std::string_view line);

// Frames of 1/60 s until at least this much time has passed.
std::int64_t FramesFor(double seconds);

} // namespace hangman::runner
