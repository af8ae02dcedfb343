// SPDX-License-Identifier: MIT
#pragma once

#include "json/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hangman::json {

// Writes JSON text straight into a string, commas and all, as nlohmann's dump() with the replace
// error handler writes it: compact, or with Indented() two spaces a level and a member a line.
// Invalid UTF-8 becomes U+FFFD, doubles take their shortest round-trip digits with ".0" on whole
// numbers, and a non-finite double is null.
class Writer {
public:
    explicit Writer(std::size_t capacity = 0) : out_(capacity, '\0') {}

    // Every container opened from here on puts its members on lines of their own.
    static Writer Indented() {
        Writer writer;
        writer.indent_ = kIndent;
        return writer;
    }

    Writer& BeginObject() { return Open('{'); }
    Writer& EndObject() { return Close('}'); }
    Writer& BeginArray() { return Open('['); }
    Writer& EndArray() { return Close(']'); }
    Writer& Key(std::string_view utf8);

    Writer& String(std::string_view utf8);
    // Text as the game keeps it; a lone surrogate becomes U+FFFD.
    Writer& String(std::u16string_view utf16);
    Writer& String(const char* utf8) { return String(std::string_view(utf8)); }
    Writer& Bool(bool value);
    Writer& Null();
    Writer& Integer(std::int64_t value);
    Writer& Unsigned(std::uint64_t value);
    Writer& Double(double value);
    // A value that is already compact JSON, written as it is.
    Writer& Raw(std::string_view json);
    // A whole value, indented as the writer is; false, with nothing written, when it nests deeper than
    // the reader reads (kMaxDepth levels from the top of what this writer writes).
    bool Write(const Value& value);
    // A whole value on one line, whatever the writer's indentation.
    bool WriteCompact(const Value& value);

    std::size_t Size() const { return size_; }
    std::string Take() {
        out_.resize(size_);
        size_ = 0;
        return std::move(out_);
    }

private:
    static constexpr std::size_t kIndent = 2;
    enum class After { Start, Open, Key, Value };

    Writer& Open(char bracket);
    Writer& Close(char bracket);
    // The comma before a value or a key, and in an indented writer its line.
    void Separate() {
        if (indent_ == 0) {
            if (after_ == After::Value) {
                Put(',');
            }
            return;
        }
        SeparateIndented();
    }
    void SeparateIndented();
    void Escaped(std::string_view utf8);
    void Escaped(std::u16string_view utf16);
    void WriteValue(const Value& value);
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
    void NewLine();

    // Written bytes, then spare room.
    std::string out_;
    std::size_t size_ = 0;
    After after_ = After::Start;
    std::size_t indent_ = 0;
    // Containers open, counted from the first one this writer opened.
    std::size_t depth_ = 0;
};

// The value as nlohmann's dump(2, ' ', false, error_handler_t::replace) writes it; none when it nests
// deeper than the reader reads.
std::optional<std::string> Pretty(const Value& value);
// The value as nlohmann's dump(-1, ' ', false, error_handler_t::replace) writes it; none likewise.
std::optional<std::string> Compact(const Value& value);

} // namespace hangman::json
