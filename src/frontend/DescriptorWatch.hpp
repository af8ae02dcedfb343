// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <thread>

namespace hangman::frontend {

// Watches a descriptor (a signal handler's self-pipe) on a thread of its own and calls back each time
// it becomes readable, after reading what came. A descriptor that is closed at its other end is
// watched no more. The thread ends when the watch is destroyed.
class DescriptorWatch {
public:
    DescriptorWatch(int descriptor, std::function<void()> readable);
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    // False when the watch could not start (no descriptor, or no pipe to stop its thread with).
    bool Watching() const { return thread_.joinable(); }

private:
    void Run();

    int descriptor_;
    std::function<void()> readable_;
    int stopRead_ = -1;
    int stopWrite_ = -1;
    std::thread thread_;
};

} // namespace hangman::frontend
