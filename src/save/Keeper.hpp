// SPDX-License-Identifier: MIT
#pragma once

#include "save/State.hpp"
#include "save/Storage.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hangman::save {

// Trouble with the storage, as a front end tells the player: its kind, its detail (the name a damaged
// document was kept under, the storage's reason, the parts that were reset), and the whole of it as a
// line of the program's messages (save/Messages.hpp).
struct Notice {
    enum class Kind {
        KeptAside,         // could not be read: kept as `detail`, and started afresh
        NotSetAside,       // could not be read, nor set aside for `detail`
        DroppedUnreadable, // could not be read, and removed for want of room to keep it (`detail`)
        CannotRead,        // the storage refused to be read, for `detail`
        CannotReadAgain,   // the same, when read again before a write
        Newer,             // written by a newer version: read, never written over
        NewerMeanwhile,    // a newer version wrote it while this one played
        Reset,             // the parts in `detail` were reset
        ForeignDropped,    // what other programs added was dropped, to keep the document small enough
        CannotSave,        // the storage refused a write, for `detail`
        LastNotSaved,      // the last write, as the program ends, failed for `detail`
    };
    Kind kind;
    std::string detail;
    std::string line;
};

// The player's settings and statistics for one run: read once, and written after every change. Other
// runs (windows, tabs) may write the same storage meanwhile: each write happens under the storage's
// lock and applies this run's changes not yet written (its settings, its rounds) to what the storage
// holds then, so that none is lost and none counted twice, wherever the write runs. A change that
// could not be written stays to be written with the next. Trouble is said once a kind, and then the
// run plays on with the state in memory. The notice is called on the thread that made the keeper:
// what the storage's own thread found is said at the keeper's next call there (or its end).
class Keeper {
public:
    using Notice = std::function<void(const save::Notice& notice)>;

    // Without a storage nothing is read or kept.
    Keeper(std::unique_ptr<Storage> storage, Catalogue catalogue, Notice notice);
    // Completes the storage's writes, and says if the last changes could not be written.
    ~Keeper();
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    // This run's settings, and the statistics as last written or read (other runs' rounds included)
    // with this run's rounds that are still to be written.
    const State& Current() const;
    const Catalogue& Known() const { return catalogue_; }

    void SetSound(bool on);
    void SetReducedMotion(Motion motion);
    void SetLanguage(std::optional<std::string> language);
    void RecordRound(const std::string& kind, bool won, int misses);
    // Another run wrote the storage (the page hears of it): what it holds is read again under its lock,
    // for the statistics shown.
    void Reread() { Save(); }

private:
    struct Change {
        std::optional<bool> sound{};
        std::optional<Motion> motion{};
        std::optional<std::optional<std::string>> language{};
        std::optional<std::string> kind{}; // a finished round of this kind
        bool won = false;
        int misses = 0;
    };

    void Load();
    void Add(Change change);
    // Asks the storage to run Commit under its lock.
    void Save();
    // Under the storage's lock: reads what it holds, applies the changes still to be written, writes.
    void Commit();
    // What the storage holds, as a state to apply changes to; none when nothing may be written.
    struct Held {
        State state;
        std::string base;
    };
    std::optional<Held> ReadHeld();
    void SetAside(const std::string& why);
    void Say(bool& said, save::Notice notice);
    // Says what the storage's thread found since the last call, on the keeper's own thread.
    void SayWaiting() const;
    static State Apply(State base, const std::vector<Change>& changes);

    std::unique_ptr<Storage> storage_;
    const Catalogue catalogue_;
    Notice notice_;
    const std::thread::id owner_ = std::this_thread::get_id();
    // The main thread's; its statistics follow what Commit last wrote or read.
    mutable State state_;

    // Shared with whatever thread Commit runs on.
    mutable std::mutex mutex_;
    std::vector<Change> pending_;
    State written_; // what the storage held when it was last written or read, with this run's changes
    mutable bool writtenChanged_ = false;
    bool writable_ = false;
    bool ending_ = false;
    // The reason the changes still pending were not written.
    std::string trouble_;
    // Notices from another thread, not said yet.
    mutable std::vector<save::Notice> unsaid_;

    // Commit's own (and the constructor's and destructor's, when no Commit can run).
    bool saidWriteTrouble_ = false;
    bool saidNewer_ = false;
};

} // namespace hangman::save
