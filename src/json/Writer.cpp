// SPDX-License-Identifier: MIT
#include "json/Writer.hpp"

#include "json/DoubleDigits.hpp"
#include "json/Parser.hpp"
#include "json/Utf8.hpp"

#include <utf8/cpp17.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace hangman::json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// Below this a whole double is written in plain digits, never with an exponent.
constexpr double kWholeLimit = 1e9;
// The most an integer takes.
constexpr std::size_t kIntegerRoom = 24;

constexpr bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
constexpr bool IsPlain(unsigned char c) { return c < 0x80 && !NeedsEscape(c); }

// An ASCII character as a JSON string holds it, handed to put as one piece of text.
template <typename Put>
void EscapeAscii(char c, Put&& put) {
    constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
    constexpr std::string_view kNames = "\"\\btnfr";
    const auto byte = static_cast<unsigned char>(c);
    if (const std::size_t named = kEscaped.find(c); named != std::string_view::npos) {
        const std::array<char, 2> escape{'\\', kNames[named]};
        put(std::string_view(escape.data(), escape.size()));
    } else if (byte < 0x20) {
        constexpr std::string_view kHex = "0123456789abcdef";
        const std::array<char, 6> escape{'\\', 'u', '0', '0', kHex[byte >> 4U], kHex[byte & 0xFU]};
        put(std::string_view(escape.data(), escape.size()));
    } else {
        put(std::string_view(&c, 1));
    }
}

// How deep the value nests: 0 for a scalar, one more for each container around the deepest one.
// Stops counting past limit.
std::size_t Depth(const Value& value, std::size_t limit) {
    if (limit == 0) {
        return value.AsArray() != nullptr || value.AsObject() != nullptr ? 1 : 0;
    }
    std::size_t deepest = 0;
    if (const Value::Array* items = value.AsArray()) {
        for (const Value& item : *items) {
            deepest = std::max(deepest, Depth(item, limit - 1));
        }
        return deepest + 1;
    }
    if (const Value::Object* members = value.AsObject()) {
        for (const Member& member : *members) {
            deepest = std::max(deepest, Depth(member.value, limit - 1));
        }
        return deepest + 1;
    }
    return 0;
}

} // namespace

void Writer::Grow(std::size_t n) { out_.resize(std::max(2 * out_.size(), size_ + n)); }

void Writer::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
}

void Writer::NewLine() {
    char* at = Room(1 + depth_ * indent_);
    at[0] = '\n';
    std::fill_n(at + 1, depth_ * indent_, ' ');
    size_ += 1 + depth_ * indent_;
}

void Writer::SeparateIndented() {
    if (after_ == After::Value) {
        Put(',');
    }
    if (after_ == After::Value || after_ == After::Open) {
        NewLine();
    }
}

Writer& Writer::Open(char bracket) {
    Separate();
    Put(bracket);
    ++depth_;
    after_ = After::Open;
    return *this;
}

Writer& Writer::Close(char bracket) {
    --depth_;
    if (indent_ != 0 && after_ == After::Value) {
        NewLine();
    }
    Put(bracket);
    after_ = After::Value;
    return *this;
}

Writer& Writer::Key(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    Put(indent_ != 0 ? std::string_view(": ") : std::string_view(":"));
    after_ = After::Key;
    return *this;
}

Writer& Writer::String(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    after_ = After::Value;
    return *this;
}

Writer& Writer::String(std::u16string_view utf16) {
    Separate();
    Escaped(utf16);
    after_ = After::Value;
    return *this;
}

// Plain runs are copied whole; a broken sequence becomes one U+FFFD, and the byte that broke it is read
// again as a fresh start.
void Writer::Escaped(std::string_view utf8) {
    // Copied as it is scanned; the first byte that is not plain sends the rest the long way.
    char* out = Room(utf8.size() + 2);
    std::size_t i = 0;
    out[0] = '"';
    while (i < utf8.size() && IsPlain(static_cast<unsigned char>(utf8[i]))) {
        out[i + 1] = utf8[i];
        ++i;
    }
    size_ += i + 1;
    const auto put = [this](std::string_view piece) { Put(piece); };
    while (i < utf8.size()) {
        std::size_t plain = i;
        while (plain < utf8.size() && IsPlain(static_cast<unsigned char>(utf8[plain]))) {
            ++plain;
        }
        if (plain > i) {
            Put(utf8.substr(i, plain - i));
            i = plain;
            continue;
        }
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            EscapeAscii(utf8[i], put);
            ++i;
            continue;
        }
        const Sequence sequence = SequenceAt(utf8, i);
        Put(sequence.whole ? utf8.substr(i, sequence.end - i) : kReplacement);
        i = sequence.end;
    }
    Put('"');
}

void Writer::Escaped(std::u16string_view utf16) {
    Put('"');
    const auto put = [this](std::string_view piece) { Put(piece); };
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        char32_t point = unit;
        if (unit < 0x80) {
            EscapeAscii(static_cast<char>(unit), put);
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (unit > 0xDBFF || i + 1 == utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) {
                Put(kReplacement); // a lone surrogate cannot be encoded
                continue;
            }
            point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10U) + (utf16[++i] - 0xDC00);
        }
        std::array<char, 4> bytes{};
        const char* end = utf8::append(point, bytes.data());
        Put(std::string_view(bytes.data(), static_cast<std::size_t>(end - bytes.data())));
    }
    Put('"');
}

Writer& Writer::Bool(bool value) { return Raw(value ? "true" : "false"); }

Writer& Writer::Null() { return Raw("null"); }

Writer& Writer::Integer(std::int64_t value) {
    Separate();
    char* first = Room(kIntegerRoom);
    size_ += static_cast<std::size_t>(std::to_chars(first, first + kIntegerRoom, value).ptr - first);
    after_ = After::Value;
    return *this;
}

Writer& Writer::Unsigned(std::uint64_t value) {
    Separate();
    char* first = Room(kIntegerRoom);
    size_ += static_cast<std::size_t>(std::to_chars(first, first + kIntegerRoom, value).ptr - first);
    after_ = After::Value;
    return *this;
}

Writer& Writer::Double(double value) {
    if (!std::isfinite(value)) {
        return Null();
    }
    // Most numbers of a dump are whole pixels: their shortest digits are the integer's own.
    if (value != 0 && std::abs(value) < kWholeLimit &&
        static_cast<double>(static_cast<std::int64_t>(value)) == value) {
        Integer(static_cast<std::int64_t>(value));
        Put(".0");
        return *this;
    }
    Separate();
    size_ += WriteDouble(Room(kDoubleRoom), value);
    after_ = After::Value;
    return *this;
}

Writer& Writer::Raw(std::string_view json) {
    Separate();
    Put(json);
    after_ = After::Value;
    return *this;
}

void Writer::WriteValue(const Value& value) {
    if (const Value::Object* members = value.AsObject()) {
        BeginObject();
        for (const Member& member : *members) {
            Key(member.key);
            WriteValue(member.value);
        }
        EndObject();
    } else if (const Value::Array* items = value.AsArray()) {
        BeginArray();
        for (const Value& item : *items) {
            WriteValue(item);
        }
        EndArray();
    } else if (const std::string* text = value.AsString()) {
        String(*text);
    } else if (const bool* flag = value.AsBool()) {
        Bool(*flag);
    } else if (const std::int64_t* integer = value.AsInteger()) {
        Integer(*integer);
    } else if (const std::uint64_t* whole = value.AsUnsigned()) {
        Unsigned(*whole);
    } else if (const double* number = value.AsDouble()) {
        Double(*number);
    } else if (const std::string* digits = value.AsNumberText()) {
        Raw(*digits);
    } else {
        Null();
    }
}

bool Writer::Write(const Value& value) {
    const std::size_t room = static_cast<std::size_t>(kMaxDepth) - std::min<std::size_t>(depth_, kMaxDepth);
    if (Depth(value, room) > room) {
        return false;
    }
    WriteValue(value);
    return true;
}

bool Writer::WriteCompact(const Value& value) {
    const std::size_t indent = std::exchange(indent_, 0);
    const bool written = Write(value);
    indent_ = indent;
    return written;
}

std::optional<std::string> Pretty(const Value& value) {
    Writer writer = Writer::Indented();
    if (!writer.Write(value)) {
        return std::nullopt;
    }
    return writer.Take();
}

std::optional<std::string> Compact(const Value& value) {
    Writer writer;
    if (!writer.Write(value)) {
        return std::nullopt;
    }
    return writer.Take();
}

} // namespace hangman::json
