// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::save {

inline constexpr int kVersion = 1;
// Wins by misses: none up to five; a sixth miss loses the round.
inline constexpr std::size_t kMissCounts = 6;
// A count above this is not a player's: the file was damaged or edited.
inline constexpr std::int64_t kMaxCount = 1'000'000'000;
// A state is a few kilobytes; a document far larger is not one, and is neither read nor written.
inline constexpr std::size_t kMaxDocumentBytes = 1 << 20;

enum class Motion { System, On, Off };

std::string_view MotionName(Motion motion);
// Whether motion is reduced: as stored, or as the system says.
bool ReducesMotion(Motion stored, bool system);

struct Settings {
    bool sound = true;
    Motion reducedMotion = Motion::System;
    // The language last chosen in the menu, by its key ("english").
    std::optional<std::string> language;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The record of one round kind of one language.
struct KindStats {
    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t streak = 0;
    std::int64_t bestStreak = 0;
    std::array<std::int64_t, kMissCounts> winsByMisses{};

    // A won or lost round; misses beyond the last count are counted there.
    void Record(bool won, int misses);

    friend bool operator==(const KindStats&, const KindStats&) = default;
};

struct State {
    Settings settings;
    std::map<std::string, KindStats> stats;

    friend bool operator==(const State&, const State&) = default;
};

// What the game knows: its languages and its round kinds, by their keys ("english", "english-letters").
struct Catalogue {
    std::vector<std::string> languages;
    std::vector<std::string> kinds;
};

struct Loaded {
    enum class Status {
        Fresh,   // no document at all
        Read,    // a document of this version, perhaps with parts reset (problems)
        Damaged, // not a JSON object: nothing of it was usable
        Newer,   // written by a later version: what is understood was read
    };
    Status status = Status::Fresh;
    State state;
    // Each part that was reset to its default, by its path ("stats.english-letters.played").
    std::vector<std::string> problems;
};

// A state with every kind of the catalogue at zero.
State Defaults(const Catalogue& catalogue);

// Reads a document; never throws. Every number is range-checked, and a part that is not sound is reset.
Loaded Parse(std::string_view text, const Catalogue& catalogue);

// One kind's record as a JSON object, as the document has it.
std::string KindJson(const KindStats& stats);

// The state as a document, written over base (the document it was read from, or empty): whatever of
// base this version does not know is kept, on one line a member, unless keeping it would make a
// document larger than kMaxDocumentBytes (or nested deeper than the reader reads): then the game's own
// sections alone are written.
struct Serialised {
    std::string text;
    bool foreignDropped = false;
};
Serialised Serialise(const State& state, std::string_view base);

} // namespace hangman::save
