// SPDX-License-Identifier: MIT
// The storage written on a thread of its own: what is written, in what order, what reads give
// meanwhile, failures said once and nothing lost or counted twice, and the last document written
// before it goes. Built again under ThreadSanitizer.
#include "save/BackgroundStorage.hpp"
#include "save/Keeper.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hangman::save {
namespace {

// A storage in memory whose writes can be held at a gate and made to fail; every call is checked
// to come from one thread at a time.
class GatedStorage final : public Storage {
public:
    struct Record {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<std::string> text;
        std::vector<std::string> written;
        int started = 0;    // writes begun
        int open = 1 << 30; // writes let through the gate
        int failing = 0;    // the next writes that fail
        bool inside = false;
    };

    explicit GatedStorage(Record& record) : record_(record) {}

    Contents Read() override {
        const Inside inside(record_);
        return record_.text ? Contents{Contents::Result::Found, *record_.text, {}} : Contents{};
    }
    std::optional<std::string> Write(std::string_view text) override {
        std::unique_lock lock(record_.mutex);
        EXPECT_FALSE(record_.inside) << "two calls at once";
        record_.inside = true;
        const int number = ++record_.started;
        record_.changed.notify_all();
        record_.changed.wait(lock, [&] { return number <= record_.open; });
        record_.inside = false;
        if (record_.failing > 0) {
            --record_.failing;
            return "the disk is full";
        }
        record_.text = std::string(text);
        record_.written.emplace_back(text);
        return std::nullopt;
    }
    Aside SetAside() override {
        const Inside inside(record_);
        record_.text.reset();
        return {true, "gated.bad"};
    }
    std::string Name() const override { return "gated"; }

private:
    struct Inside {
        explicit Inside(Record& record) : record(record) {
            const std::lock_guard lock(record.mutex);
            EXPECT_FALSE(record.inside) << "a call while a write is under way";
        }
        Record& record;
    };

    Record& record_;
};

void WaitForStarted(GatedStorage::Record& record, int writes) {
    std::unique_lock lock(record.mutex);
    record.changed.wait(lock, [&] { return record.started >= writes; });
}

void Open(GatedStorage::Record& record, int writes) {
    {
        const std::lock_guard lock(record.mutex);
        record.open = writes;
    }
    record.changed.notify_all();
}

std::vector<std::string> Written(GatedStorage::Record& record) {
    const std::lock_guard lock(record.mutex);
    return record.written;
}

std::string ReadText(Storage& storage) {
    const Storage::Contents contents = storage.Read();
    EXPECT_EQ(contents.result, Storage::Contents::Result::Found);
    return contents.text;
}

TEST(BackgroundStorageTest, WritesTheLatestOfWhatWaitsAndReadsGiveItMeanwhile) {
    GatedStorage::Record record;
    record.open = 0;
    {
        BackgroundStorage storage(std::make_unique<GatedStorage>(record));
        EXPECT_EQ(storage.Read().result, Storage::Contents::Result::Missing);
        EXPECT_EQ(storage.Write("one"), std::nullopt);
        WaitForStarted(record, 1);
        EXPECT_EQ(ReadText(storage), "one");
        EXPECT_EQ(storage.Write("two"), std::nullopt);
        EXPECT_EQ(storage.Write("three"), std::nullopt);
        EXPECT_EQ(ReadText(storage), "three");
        Open(record, 2);
        storage.Flush();
        EXPECT_EQ(Written(record), (std::vector<std::string>{"one", "three"}));
        EXPECT_EQ(ReadText(storage), "three");
        // What waits when it goes is written first.
        Open(record, 3);
        EXPECT_EQ(storage.Write("four"), std::nullopt);
    }
    EXPECT_EQ(Written(record), (std::vector<std::string>{"one", "three", "four"}));
}

TEST(BackgroundStorageTest, AFailedWriteIsSaidOnceAndItsDocumentIsReadUntilALaterOneIsWritten) {
    GatedStorage::Record record;
    record.text = "on disk";
    record.failing = 1;
    BackgroundStorage storage(std::make_unique<GatedStorage>(record));
    EXPECT_EQ(storage.Write("first"), std::nullopt);
    storage.Flush();
    EXPECT_TRUE(Written(record).empty());
    EXPECT_EQ(ReadText(storage), "first");
    EXPECT_EQ(storage.Write("second"), "the disk is full");
    storage.Flush();
    EXPECT_TRUE(Written(record).empty()) << "a document refused is not handed over";
    EXPECT_EQ(ReadText(storage), "first");
    EXPECT_EQ(storage.Write("third"), std::nullopt);
    storage.Flush();
    EXPECT_EQ(Written(record), std::vector<std::string>{"third"});
    EXPECT_EQ(ReadText(storage), "third");
}

// Through the keeper: every round counted once, whichever writes fail and however they overlap.
TEST(BackgroundStorageTest, AKeeperOverItLosesNoRoundAndCountsNoneTwice) {
    struct Case {
        const char* name;
        int failing;
        bool held;      // the first write held at the gate while the others are handed over
        bool lastFails; // the last write of the run fails, and only the keeper's end can say so
    };
    const Catalogue catalogue{{"english"}, {"english-letters"}};
    for (const Case& c : {Case{"all written", 0, false, false}, Case{"two fail", 2, false, false},
                          Case{"overlapping", 0, true, false}, Case{"overlapping, one fails", 1, true, false},
                          Case{"the last fails", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        GatedStorage::Record record;
        record.failing = c.failing;
        record.open = c.held ? 0 : record.open;
        auto owned = std::make_unique<BackgroundStorage>(std::make_unique<GatedStorage>(record));
        BackgroundStorage& storage = *owned;
        std::vector<std::string> notices;
        {
            Keeper keeper(std::move(owned), catalogue,
                          [&](const Notice& said) { notices.push_back(NoticeLine(said)); });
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
        }
        ASSERT_TRUE(record.text.has_value());
        const auto saved = nlohmann::json::parse(*record.text);
        EXPECT_EQ(saved["stats"]["english-letters"]["played"], 6);
        EXPECT_EQ(saved["stats"]["english-letters"]["won"], 3);
        EXPECT_EQ(saved["settings"]["sound"], c.lastFails);
        // A failure is said once, unless a later write made it good before anyone could be told.
        EXPECT_EQ(notices.size(), (c.failing > 0 && !c.held) || c.lastFails ? 1U : 0U);
        if (c.lastFails) {
            EXPECT_NE(notices.at(0).find("the last changes of this run were not kept"), std::string::npos);
        }
    }
}

} // namespace
} // namespace hangman::save
