// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hangman::save {

// Where the state document is kept: a file, a browser's storage.
class Storage {
public:
    virtual ~Storage() = default;

    struct Contents {
        enum class Result {
            Missing,   // nothing kept yet
            Found,     // text: the document
            Oversized, // kept, but larger than any document the game writes (error says so)
            Failed,    // error: why it cannot be read; it is left as it is
        };
        Result result = Result::Missing;
        std::string text;
        std::string error;
    };
    virtual Contents Read() = 0;
    // Replaces the document as one step: a crash at any moment leaves the old one or the new one. The
    // reason when it failed.
    virtual std::optional<std::string> Write(std::string_view text) = 0;
    // Moves the document aside, never over an earlier one and never needing more room than it takes,
    // so that a fresh one can be written. Where it went; else the reason it could not, and whether it
    // was removed all the same (where there was no room to keep it), so that a fresh one can be.
    struct Aside {
        bool moved = false;
        std::string where; // moved: its new name; else the reason
        bool removed = false;
    };
    virtual Aside SetAside() = 0;
    // Runs work (which reads, writes and sets aside through this storage) while no other copy of the
    // game writes the same document: under a lock they all take, at once, or later (on a thread of its
    // own, or once a browser grants the lock). A request that has not run yet may give way to a later
    // one, so work must do all that is due when it runs.
    virtual void Exclusively(std::function<void()> work) {
        const std::function<void()> run = std::move(work);
        run();
    }
    // Returns once all work handed over has run; the program is about to end.
    virtual void Finish() {}
    // Calls changed whenever another copy of the game has written the document, where the storage
    // hears of that (a browser's storage, from another tab).
    virtual void WhenChangedElsewhere(const std::function<void()>& /*changed*/) {}
    // How a message names it.
    virtual std::string Name() const = 0;

protected:
    Storage() = default;
    Storage(const Storage&) = default;
    Storage& operator=(const Storage&) = default;
};

} // namespace hangman::save
