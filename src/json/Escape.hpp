// SPDX-License-Identifier: MIT
#pragma once

#include "json/Utf8.hpp"

#include <array>
#include <string_view>

namespace hangman::json {

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

constexpr bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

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

// The inside of a JSON string holding UTF-8 text, handed to put piece by piece (plain runs whole). A
// broken sequence becomes one U+FFFD, and the byte that broke it is read again as a fresh start.
template <typename Put>
void EscapeUtf8(std::string_view utf8, Put&& put) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t plain = i;
        while (plain < utf8.size() && static_cast<unsigned char>(utf8[plain]) < 0x80 &&
               !NeedsEscape(static_cast<unsigned char>(utf8[plain]))) {
            ++plain;
        }
        if (plain > i) {
            put(utf8.substr(i, plain - i));
            i = plain;
            continue;
        }
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            EscapeAscii(utf8[i], put);
            ++i;
            continue;
        }
        const Sequence sequence = SequenceAt(utf8, i);
        put(sequence.whole ? utf8.substr(i, sequence.end - i) : kReplacement);
        i = sequence.end;
    }
}

} // namespace hangman::json
