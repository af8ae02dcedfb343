// SPDX-License-Identifier: MIT
// The storage whose work runs on a thread of its own: the latest request of what waits runs, under
// the other storage's lock; failures are said once and nothing is lost or counted twice; what waits
// runs before it goes; and two keepers on one document, each through its own thread, add up. Built
// again under ThreadSanitizer.
#include "save/BackgroundStorage.hpp"
#include "save/Keeper.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hangman::save {
namespace {

// A document in memory whose writes can be held at a gate and made to fail, with a lock that every
// storage over it takes for its exclusive work, as a file's lock is taken. Writes are checked to come
// under that lock.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> text;
    std::vector<std::string> written;
    int started = 0;    // writes begun
    int open = 1 << 30; // writes let through the gate
    int failing = 0;    // the next writes that fail
    std::mutex lock;    // the document's lock
    bool locked = false;
};

class GatedStorage final : public Storage {
public:
    explicit GatedStorage(Record& record) : record_(record) {}

    Contents Read() override {
        const std::lock_guard lock(record_.mutex);
        return record_.text ? Contents{Contents::Result::Found, *record_.text, {}} : Contents{};
    }
    std::optional<std::string> Write(std::string_view text) override {
        std::unique_lock lock(record_.mutex);
        EXPECT_TRUE(record_.locked) << "a write outside the lock";
        const int number = ++record_.started;
        record_.changed.notify_all();
        record_.changed.wait(lock, [&] { return number <= record_.open; });
        if (record_.failing > 0) {
            --record_.failing;
            return "the disk is full";
        }
        record_.text = std::string(text);
        record_.written.emplace_back(text);
        return std::nullopt;
    }
    Aside SetAside() override {
        const std::lock_guard lock(record_.mutex);
        record_.text.reset();
        return {true, "gated.bad"};
    }
    void Exclusively(std::function<void()> work) override {
        const std::lock_guard held(record_.lock);
        SetLocked(true);
        work();
        SetLocked(false);
    }
    std::string Name() const override { return "gated"; }

private:
    void SetLocked(bool locked) {
        const std::lock_guard lock(record_.mutex);
        record_.locked = locked;
    }

    Record& record_;
};

void WaitForStarted(Record& record, int writes) {
    std::unique_lock lock(record.mutex);
    record.changed.wait(lock, [&] { return record.started >= writes; });
}

void Open(Record& record, int writes) {
    {
        const std::lock_guard lock(record.mutex);
        record.open = writes;
    }
    record.changed.notify_all();
}

std::vector<std::string> Written(Record& record) {
    const std::lock_guard lock(record.mutex);
    return record.written;
}

const Catalogue kCatalogue{{"english"}, {"english-letters"}};

TEST(BackgroundStorageTest, RunsTheLatestRequestOfWhatWaitsUnderTheLockAndWhatWaitsBeforeItGoes) {
    Record record;
    record.open = 0;
    {
        BackgroundStorage storage(std::make_unique<GatedStorage>(record));
        EXPECT_EQ(storage.Name(), "gated");
        storage.Exclusively([&storage] { storage.Write("one"); });
        WaitForStarted(record, 1);
        storage.Exclusively([&storage] { storage.Write("two"); });
        storage.Exclusively([&storage] { storage.Write("three"); });
        Open(record, 2);
        storage.Flush();
        EXPECT_EQ(Written(record), (std::vector<std::string>{"one", "three"}));
        Open(record, 3);
        storage.Exclusively([&storage] { storage.Write("four"); });
    }
    EXPECT_EQ(Written(record), (std::vector<std::string>{"one", "three", "four"}));
}

// Through the keeper: every round counted once, whichever writes fail and however they overlap.
TEST(BackgroundStorageTest, AKeeperOverItLosesNoRoundAndCountsNoneTwice) {
    struct Case {
        const char* name;
        int failing;
        bool held;      // the first write held at the gate while the others are handed over
        bool lastFails; // the last write of the run fails, and only the keeper's end can say so
    };
    for (const Case& c : {Case{"all written", 0, false, false}, Case{"two fail", 2, false, false},
                          Case{"overlapping", 0, true, false}, Case{"overlapping, one fails", 1, true, false},
                          Case{"the last fails", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        Record record;
        record.failing = c.failing;
        record.open = c.held ? 0 : record.open;
        auto owned = std::make_unique<BackgroundStorage>(std::make_unique<GatedStorage>(record));
        BackgroundStorage& storage = *owned;
        std::vector<std::string> notices;
        {
            Keeper keeper(std::move(owned), kCatalogue,
                          [&](const Notice& said) { notices.push_back(said.line); });
            for (int round = 0; round < 6; ++round) {
                keeper.RecordRound("english-letters", round % 2 == 0, round);
                if (!c.held) {
                    storage.Flush();
                } else if (round == 0) {
                    WaitForStarted(record, 1);
                }
            }
            if (c.lastFails) {
                const std::lock_guard lock(record.mutex);
                record.failing = 1;
            }
            keeper.SetSound(false);
            EXPECT_EQ(keeper.Current().stats.at("english-letters").played, 6);
            Open(record, 1 << 30);
            if (c.held) {
                storage.Flush(); // the held write's failure comes while the run still plays
            }
        }
        ASSERT_TRUE(record.text.has_value());
        const auto saved = nlohmann::json::parse(*record.text);
        EXPECT_EQ(saved["stats"]["english-letters"]["played"], 6);
        EXPECT_EQ(saved["stats"]["english-letters"]["won"], 3);
        EXPECT_EQ(saved["settings"]["sound"], c.lastFails);
        // A failure is said once; one at the end says that the last changes were not kept.
        ASSERT_EQ(notices.size(), c.failing > 0 || c.lastFails ? 1U : 0U);
        if (c.lastFails) {
            EXPECT_NE(notices.at(0).find("the last changes of this run were not kept"), std::string::npos);
        } else if (c.failing > 0) {
            EXPECT_NE(notices.at(0).find("cannot save to gated (the disk is full)"), std::string::npos);
        }
    }
}

// Two runs on one document, each writing on its own thread while the other writes: each write merges
// into what the document holds under the lock, so every round of both is counted once.
TEST(BackgroundStorageTest, TwoKeepersOnOneDocumentAddUpTheirRounds) {
    Record record;
    {
        Keeper first(std::make_unique<BackgroundStorage>(std::make_unique<GatedStorage>(record)), kCatalogue,
                     nullptr);
        Keeper second(std::make_unique<BackgroundStorage>(std::make_unique<GatedStorage>(record)), kCatalogue,
                      nullptr);
        for (int round = 0; round < 200; ++round) {
            first.RecordRound("english-letters", true, 0);
            second.RecordRound("english-letters", false, 6);
        }
    }
    const auto saved = nlohmann::json::parse(record.text.value());
    EXPECT_EQ(saved["stats"]["english-letters"]["played"], 400);
    EXPECT_EQ(saved["stats"]["english-letters"]["won"], 200);
}

} // namespace
} // namespace hangman::save
