// SPDX-License-Identifier: MIT
#pragma once

#include "save/State.hpp"
#include "save/Storage.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hangman::save {

// Trouble with the storage, as a front end tells the player: its kind and its detail (the name a
// damaged document was kept under, the storage's reason, the parts that were reset), of the storage
// with this name.
struct Notice {
    enum class Kind {
        KeptAside,       // could not be read: kept as `detail`, and started afresh
        NotSetAside,     // could not be read, nor set aside for `detail`
        CannotRead,      // the storage refused to be read, for `detail`
        CannotReadAgain, // the same, when read again before a write
        Newer,           // written by a newer version: read, never written over
        NewerMeanwhile,  // a newer version wrote it while this one played
        Reset,           // the parts in `detail` were reset
        CannotSave,      // the storage refused a write, for `detail`
        LastNotSaved,    // the last write, as the program ends, failed for `detail`
    };
    Kind kind;
    std::string storage;
    std::string detail{};
};

// The notice as one line of a program's messages, in English.
std::string NoticeLine(const Notice& notice);

// The player's settings and statistics for one run: read once, written after every change. Another
// run may write the same storage meanwhile: each write reads it again and applies only this run's
// changes (its settings, its rounds) to what it finds. Trouble is said once a kind, and then the run
// plays on with the state in memory.
class Keeper {
public:
    using Notice = std::function<void(const save::Notice& notice)>;

    // Without a storage nothing is read or kept.
    Keeper(std::unique_ptr<Storage> storage, Catalogue catalogue, Notice notice);
    // Completes the storage's writes, and says if the last could not be made.
    ~Keeper();
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    const State& Current() const { return state_; }
    const Catalogue& Known() const { return catalogue_; }

    void SetSound(bool on);
    void SetReducedMotion(Motion motion);
    void SetLanguage(std::optional<std::string> language);
    void RecordRound(const std::string& kind, bool won, int misses);

private:
    struct Round {
        std::string kind;
        bool won;
        int misses;
    };
    struct Changes {
        std::optional<bool> sound;
        std::optional<Motion> motion;
        std::optional<std::optional<std::string>> language;
        std::vector<Round> rounds;
    };

    void Load();
    void Save();
    State Apply(State base) const;
    void SetAside();
    void Say(bool& said, save::Notice::Kind kind, std::string detail = {});

    std::unique_ptr<Storage> storage_;
    Catalogue catalogue_;
    Notice notice_;
    State state_;
    // The document as last read or written, so that what this version does not know is kept.
    std::string base_;
    Changes changes_;
    bool writable_ = false;
    bool saidWriteTrouble_ = false;
    bool saidNewer_ = false;
};

} // namespace hangman::save
