// SPDX-License-Identifier: MIT
// The watch's thread calls back when its descriptor is written or closed, and ends with the watch.
#include "frontend/DescriptorWatch.hpp"

#include <gtest/gtest.h>

#include <array>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace hangman::testing {
namespace {

class Calls {
public:
    void Add() {
        const std::lock_guard lock(mutex_);
        ++count_;
        changed_.notify_all();
    }
    void WaitFor(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return count_ >= count; });
    }
    int Count() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

TEST(DescriptorWatch, CallsBackForEachWriteAndOnceWhenClosed) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK), 0);
    Calls calls;
    {
        const frontend::DescriptorWatch watch(ends[0], [&calls] { calls.Add(); });
        ASSERT_TRUE(watch.Watching());
        for (int write_count = 1; write_count <= 2; ++write_count) {
            const char byte = 1;
            ASSERT_EQ(write(ends[1], &byte, 1), 1);
            calls.WaitFor(write_count);
        }
        close(ends[1]);
        calls.WaitFor(3); // the other end closed: one call, then no busy loop on it
    }
    EXPECT_EQ(calls.Count(), 3) << "nothing after the watch ended";
    close(ends[0]);
}

TEST(DescriptorWatch, WithoutADescriptorNothingStarts) {
    const frontend::DescriptorWatch watch(-1, [] {});
    EXPECT_FALSE(watch.Watching());
}

} // namespace
} // namespace hangman::testing
