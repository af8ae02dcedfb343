// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace hangman::engine {

// Work handed to the main thread from any thread; the engine runs it at the start of a frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> task) {
        std::function<void()> wake;
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            wake = wake_;
        }
        if (wake) {
            wake();
        }
    }

    // Called from the posting thread after each post, to wake a main loop that sleeps.
    void SetWakeUp(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        wake_ = std::move(wake);
    }

    bool Empty() {
        std::lock_guard lock(mutex_);
        return tasks_.empty();
    }

    // Runs what was posted before the call; tasks posted meanwhile wait for the next drain.
    void Drain() {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks) {
            task();
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::function<void()> wake_;
};

} // namespace hangman::engine
