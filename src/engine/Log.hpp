// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace hangman::engine {

enum class LogLevel { Info, Warning };

// Receives every log line, UTF-8 encoded, as it is written.
using LogSink = std::function<void(LogLevel, std::string_view)>;

} // namespace hangman::engine
