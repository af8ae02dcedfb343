// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace hangman::runner {

// Where a script's bytes come from: a file, a pipe, a terminal, a string.
class ScriptSource {
public:
    enum class Status {
        Data,        // size bytes were read
        End,         // the end of the script
        Interrupted, // nothing read this time (a signal came in, or nothing came for a while); ask again
        Failed,      // the script cannot be read; error says why
    };
    struct Chunk {
        Status status = Status::End;
        std::size_t size = 0;
        std::string error{};
    };

    virtual ~ScriptSource() = default;
    // Reads what is ready, up to size bytes, after waiting for at least one byte.
    virtual Chunk Read(char* buffer, std::size_t size) = 0;
};

// A script in a standard stream.
class StreamSource final : public ScriptSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    Chunk Read(char* buffer, std::size_t size) override;

private:
    std::istream& in_;
};

} // namespace hangman::runner
