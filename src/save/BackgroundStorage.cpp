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
            return; // stopping, with nothing left to write
        }
        writing_ = std::exchange(waiting_, std::nullopt);
        lock.unlock();
        // The caller reaches the storage only while nothing waits and nothing is being written.
        std::optional<std::string> error = storage_->Write(*writing_);
        lock.lock();
        if (error) {
            unwritten_ = std::move(writing_);
            failure_ = std::move(error);
        } else {
            unwritten_.reset();
        }
        writing_.reset();
        if (!waiting_) {
            done_.notify_all();
        }
    }
}

Storage::Contents BackgroundStorage::Read() {
    {
        const std::lock_guard lock(mutex_);
        for (const std::optional<std::string>* latest : {&waiting_, &writing_, &unwritten_}) {
            if (*latest) {
                return {Contents::Result::Found, **latest, {}};
            }
        }
    }
    return storage_->Read();
}

std::optional<std::string> BackgroundStorage::Write(std::string_view text) {
    {
        const std::lock_guard lock(mutex_);
        if (failure_) {
            return std::exchange(failure_, std::nullopt);
        }
        waiting_.emplace(text);
    }
    work_.notify_one();
    return std::nullopt;
}

Storage::Aside BackgroundStorage::SetAside() {
    Flush();
    Aside aside = storage_->SetAside();
    if (aside.moved) {
        const std::lock_guard lock(mutex_);
        unwritten_.reset();
    }
    return aside;
}

std::optional<std::string> BackgroundStorage::Finish() {
    Flush();
    const std::lock_guard lock(mutex_);
    std::optional<std::string> failure = std::exchange(failure_, std::nullopt);
    return unwritten_ ? failure : std::nullopt;
}

void BackgroundStorage::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !writing_; });
}

} // namespace hangman::save
