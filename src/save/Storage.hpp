// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hangman::save {

// Where the state document is kept: a file, a browser's storage.
class Storage {
public:
    virtual ~Storage() = default;

    struct Contents {
        enum class Result { Missing, Found, Failed };
        Result result = Result::Missing;
        std::string text;  // Found: the document
        std::string error; // Failed: why it could not be read
    };
    virtual Contents Read() = 0;
    // Replaces the document as one step: a crash at any moment leaves the old one or the new one. The
    // reason when it failed.
    virtual std::optional<std::string> Write(std::string_view text) = 0;
    // Moves the document aside, never over an earlier one, so that a fresh one can be written. Where
    // it went, or else the reason it could not.
    struct Aside {
        bool moved = false;
        std::string where; // moved: the new name; else the reason
    };
    virtual Aside SetAside() = 0;
    // Completes every write handed over before the program ends; the reason the document last handed
    // over could not be written, if it could not.
    virtual std::optional<std::string> Finish() { return std::nullopt; }
    // How a message names it.
    virtual std::string Name() const = 0;

protected:
    Storage() = default;
    Storage(const Storage&) = default;
    Storage& operator=(const Storage&) = default;
};

} // namespace hangman::save
