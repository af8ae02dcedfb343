// SPDX-License-Identifier: MIT
#pragma once

#include "runner/ScriptSource.hpp"

#include <string>

namespace hangman::app {

// A script read straight from a file descriptor, so that an interrupted read is seen as one and a
// read error as an error: standard input, or a file the program opens. A read that waits gives up
// every kWaitSliceMilliseconds as if interrupted, so that the run can look around while a pipe is quiet.
class ScriptFile final : public runner::ScriptSource {
public:
    static constexpr int kWaitSliceMilliseconds = 100;

    ScriptFile() = default; // standard input
    ~ScriptFile() override;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // Opens the file in place of standard input; 0, or the errno of the failure (EINTR when a signal
    // came while the open waited, as it does for a FIFO without a writer).
    int Open(const std::string& path);

    Chunk Read(char* buffer, std::size_t size) override;

private:
    int fd_ = 0;
    bool owned_ = false;
};

} // namespace hangman::app
