// SPDX-License-Identifier: MIT
#include "runner/JsonWriter.hpp"

#include "json/Escape.hpp"

#include <nlohmann/detail/conversions/to_chars.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace hangman::runner {

namespace {

// Below this a whole double is written in plain digits, never with an exponent.
constexpr double kWholeLimit = 1e9;
// The most any one number takes: a double's digits, sign, point and exponent.
constexpr std::size_t kNumberRoom = 64;

} // namespace

void JsonWriter::Grow(std::size_t n) { out_.resize(std::max(2 * out_.size(), size_ + n)); }

void JsonWriter::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
}

void JsonWriter::Utf8(char32_t point) {
    if (point < 0x800) {
        Put(static_cast<char>(0xC0U | (point >> 6U)));
    } else if (point < 0x10000) {
        Put(static_cast<char>(0xE0U | (point >> 12U)));
        Put(static_cast<char>(0x80U | ((point >> 6U) & 0x3FU)));
    } else {
        Put(static_cast<char>(0xF0U | (point >> 18U)));
        Put(static_cast<char>(0x80U | ((point >> 12U) & 0x3FU)));
        Put(static_cast<char>(0x80U | ((point >> 6U) & 0x3FU)));
    }
    Put(static_cast<char>(0x80U | (point & 0x3FU)));
}

void JsonWriter::Separate() {
    if (afterValue_) {
        Put(',');
    }
}

JsonWriter& JsonWriter::Open(char bracket) {
    Separate();
    Put(bracket);
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    Put(bracket);
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    Put(':');
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    afterValue_ = true;
    return *this;
}

void JsonWriter::Escaped(std::string_view utf8) {
    // Copied as it is scanned; the first byte that is not plain sends the rest the long way.
    char* out = Room(utf8.size() + 2);
    std::size_t copied = 0;
    out[0] = '"';
    while (copied < utf8.size() && static_cast<unsigned char>(utf8[copied]) < 0x80 &&
           !json::NeedsEscape(static_cast<unsigned char>(utf8[copied]))) {
        out[copied + 1] = utf8[copied];
        ++copied;
    }
    size_ += copied + 1;
    if (copied < utf8.size()) {
        json::EscapeUtf8(utf8.substr(copied), [this](std::string_view piece) { Put(piece); });
    }
    Put('"');
}

JsonWriter& JsonWriter::String(platform::TextView text) {
    Separate();
    Put('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            json::EscapeAscii(static_cast<char>(unit), [this](std::string_view piece) { Put(piece); });
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            Utf8(unit);
        } else if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            Utf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10U) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate cannot be encoded.
            Put(json::kReplacement);
        }
    }
    Put('"');
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) { return Raw(value ? "true" : "false"); }

JsonWriter& JsonWriter::Null() { return Raw("null"); }

JsonWriter& JsonWriter::Integer(std::int64_t value) {
    Separate();
    char* first = Room(kNumberRoom);
    size_ += static_cast<std::size_t>(std::to_chars(first, first + kNumberRoom, value).ptr - first);
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t value) {
    Separate();
    char* first = Room(kNumberRoom);
    size_ += static_cast<std::size_t>(std::to_chars(first, first + kNumberRoom, value).ptr - first);
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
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
    char* first = Room(kNumberRoom);
    size_ += static_cast<std::size_t>(nlohmann::detail::to_chars(first, first + kNumberRoom, value) - first);
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    Separate();
    Put(json);
    afterValue_ = true;
    return *this;
}

} // namespace hangman::runner
