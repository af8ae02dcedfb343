// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <streambuf>

namespace hangman::app {

// Standard output written straight to its descriptor, in pieces that a pipe always takes whole, after
// waiting in slices for room: a reader that does not read never keeps the program from seeing SIGINT
// or SIGTERM. Once a signal has come, a write fails with EINTR instead of waiting.
class StandardOutput final : public std::streambuf {
public:
    StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

protected:
    int_type overflow(int_type byte) override;
    int sync() override;

private:
    bool Drain();

    std::array<char, 4096> buffer_{};
};

// Puts fd 0 on /dev/null when it is closed, so that nothing the program opens later takes it as
// standard input; true when it was closed.
bool ReserveClosedStandardInput();

} // namespace hangman::app
