// SPDX-License-Identifier: MIT
#pragma once

#include "save/Storage.hpp"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace hangman::save {

// Another storage whose exclusive work runs on a thread of its own, so that a save costs the caller
// only the request: the work (under the other storage's lock) reads, merges and writes there. A
// request made while another waits takes its place; one made while work runs waits for it. Going
// away, it runs what waits first. Reads, writes and setting aside pass straight through, for the work
// and for the caller before it asks for any work.
class BackgroundStorage final : public Storage {
public:
    explicit BackgroundStorage(std::unique_ptr<Storage> storage);
    ~BackgroundStorage() override;
    BackgroundStorage(const BackgroundStorage&) = delete;
    BackgroundStorage& operator=(const BackgroundStorage&) = delete;

    Contents Read() override { return storage_->Read(); }
    std::optional<std::string> Write(std::string_view text) override { return storage_->Write(text); }
    Aside SetAside() override { return storage_->SetAside(); }
    void Exclusively(std::function<void()> work) override;
    void Finish() override { Flush(); }
    void WhenChangedElsewhere(const std::function<void()>& changed) override {
        storage_->WhenChangedElsewhere(changed);
    }
    std::string Name() const override { return name_; }

    // Returns once the work asked for has run.
    void Flush();

private:
    void Run();

    std::unique_ptr<Storage> storage_;
    const std::string name_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::function<void()> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    // Started last, ended first.
    std::thread thread_;
};

} // namespace hangman::save
