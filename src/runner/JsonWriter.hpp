// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Text.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace hangman::runner {

// Writes one line of compact JSON straight into a string, commas and all, formatted as nlohmann's
// dump() with the replace error handler writes it: invalid UTF-8 becomes U+FFFD, doubles are written
// shortest-round-trip with ".0" on whole numbers, and a non-finite double is null.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t capacity = 0) : out_(capacity, '\0') {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view utf8);

    JsonWriter& String(std::string_view utf8);
    JsonWriter& String(platform::TextView text);
    JsonWriter& String(const char* utf8) { return String(std::string_view(utf8)); }
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    JsonWriter& Integer(std::int64_t value);
    JsonWriter& Unsigned(std::uint64_t value);
    JsonWriter& Double(double value);
    // A value that is already compact JSON, written as it is.
    JsonWriter& Raw(std::string_view json);

    std::string Take() {
        out_.resize(size_);
        size_ = 0;
        return std::move(out_);
    }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void Separate();
    void Escaped(std::string_view utf8);
    void Utf8(char32_t point);
    // Room for n more bytes at the end of what is written.
    char* Room(std::size_t n) {
        if (out_.size() - size_ < n) {
            Grow(n);
        }
        return out_.data() + size_;
    }
    void Grow(std::size_t n);
    void Put(char c) { *Room(1) = c, ++size_; }
    void Put(std::string_view text);

    // Written bytes, then spare room.
    std::string out_;
    std::size_t size_ = 0;
    bool afterValue_ = false;
};

} // namespace hangman::runner
