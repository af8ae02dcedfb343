// SPDX-License-Identifier: MIT
#include "runner/Printable.hpp"

namespace hangman::runner {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

bool IsControl(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    const auto second = static_cast<unsigned char>(sequence[1]);
    if (sequence.size() == 2) {
        // U+0080 to U+009F: terminals take these as control codes too. U+061C: the Arabic letter mark.
        return (lead == 0xC2 && second < 0xA0) || (lead == 0xD8 && second == 0x9C);
    }
    // The bidirectional marks, embeddings, overrides and isolates, which would turn the rest of a
    // message around: U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069; and U+FEFF, an invisible
    // byte-order mark.
    const auto third = sequence.size() == 3 ? static_cast<unsigned char>(sequence[2]) : 0;
    if (lead == 0xEF) {
        return second == 0xBB && third == 0xBF;
    }
    return lead == 0xE2 &&
           ((second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
            (second == 0x81 && third >= 0xA6 && third <= 0xA9));
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    constexpr const char* kHex = "0123456789abcdef";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[byte >> 4U];
        out += kHex[byte & 0x0FU];
    }
}

} // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text.substr(at));
        const std::size_t taken = length == 0 ? 1 : length;
        if (at + taken > maxBytes) {
            out += "...";
            break;
        }
        const std::string_view sequence = text.substr(at, taken);
        if (length == 0 || IsControl(sequence)) {
            AppendEscaped(out, sequence);
        } else {
            out += sequence;
        }
        at += taken;
    }
    return out;
}

} // namespace hangman::runner
