// SPDX-License-Identifier: MIT
#pragma once

#include "save/Storage.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace hangman::save {

// Another storage, written on a thread of its own, so that a save costs the caller only a copy of
// the document. Only the latest document waiting is written: one handed over while another is being
// written replaces any that waits. Until a document is written, reads give it, so the caller merges
// its next change into what it last handed over. A write that failed is said by the next Write, which
// then hands nothing over; its document stays what reads give until a later one is written, and Finish
// says it if none was. Going away, it writes what waits first. One caller thread only.
class BackgroundStorage final : public Storage {
public:
    explicit BackgroundStorage(std::unique_ptr<Storage> storage);
    ~BackgroundStorage() override;
    BackgroundStorage(const BackgroundStorage&) = delete;
    BackgroundStorage& operator=(const BackgroundStorage&) = delete;

    Contents Read() override;
    std::optional<std::string> Write(std::string_view text) override;
    Aside SetAside() override;
    std::optional<std::string> Finish() override;
    std::string Name() const override { return name_; }

    // Returns once every document handed over has been written, or has failed.
    void Flush();

private:
    void Run();

    std::unique_ptr<Storage> storage_;
    const std::string name_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    // The latest document handed over and not yet taken, and the one being written.
    std::optional<std::string> waiting_;
    std::optional<std::string> writing_;
    // The last document that could not be written, and why, until the next Write says so.
    std::optional<std::string> unwritten_;
    std::optional<std::string> failure_;
    bool stopping_ = false;
    // Started last, ended first.
    std::thread thread_;
};

} // namespace hangman::save
