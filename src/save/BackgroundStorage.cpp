// SPDX-License-Identifier: MIT
#include "save/BackgroundStorage.hpp"

#include <utility>

namespace hangman::save {

BackgroundStorage::BackgroundStorage(std::unique_ptr<Storage> storage)
    : storage_(std::move(storage)), name_(storage_->Name()), thread_([this] { Run(); }) {}

BackgroundStorage::~BackgroundStorage() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void BackgroundStorage::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return; // stopping, with nothing left to run
        }
        std::function<void()> work = std::exchange(waiting_, nullptr);
        running_ = true;
        lock.unlock();
        storage_->Exclusively(std::move(work));
        lock.lock();
        running_ = false;
        if (!waiting_) {
            done_.notify_all();
        }
    }
}

void BackgroundStorage::Exclusively(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(work);
    }
    work_.notify_one();
}

void BackgroundStorage::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !running_; });
}

} // namespace hangman::save
