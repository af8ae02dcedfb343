// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace hangman::json {

// The UTF-8 sequence that starts at a byte of a text: where it ends, and whether it is whole (well-formed:
// no overlong form, no surrogate, nothing above U+10FFFF). A broken one ends at the byte that broke it,
// which may start the next, or just past a byte that cannot start one.
struct Sequence {
    std::size_t end = 0;
    bool whole = false;
};

constexpr Sequence SequenceAt(std::string_view utf8, std::size_t start) {
    const auto lead = static_cast<unsigned char>(utf8[start]);
    std::size_t length = 0;
    // The range the second byte must be in; every later one is 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return {start + 1, true};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {start + 1, false};
    }
    std::size_t next = start + 1;
    for (; next < start + length; ++next) {
        if (next == utf8.size()) {
            return {next, false};
        }
        const auto follower = static_cast<unsigned char>(utf8[next]);
        const bool second = next == start + 1;
        if (follower < (second ? low : 0x80) || follower > (second ? high : 0xBF)) {
            return {next, false};
        }
    }
    return {next, true};
}

} // namespace hangman::json
