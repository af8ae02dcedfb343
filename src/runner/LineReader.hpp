// SPDX-License-Identifier: MIT
#pragma once

#include "runner/ScriptSource.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace hangman::runner {

// The longest script line, not counting its newline.
inline constexpr std::size_t kMaxLineBytes = 65536;

// Cuts a script into lines in bounded memory: a line longer than kMaxLineBytes is an error, found
// as soon as its first byte too many arrives.
class LineReader {
public:
    explicit LineReader(ScriptSource& source) : source_(source) {}

    enum class Status { Line, End, Interrupted, TooLong, Failed };
    // The next line, without its newline; a last line without one counts. After Interrupted the
    // next call goes on with the same line.
    Status Next(std::string& line);
    // Why the script cannot be read, after Failed.
    const std::string& Error() const { return error_; }

private:
    ScriptSource& source_;
    std::array<char, 16384> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string partial_;
    bool ended_ = false;
    std::string error_;
};

} // namespace hangman::runner
