// SPDX-License-Identifier: MIT
#include "runner/Printable.hpp"

#include "json/Utf8.hpp"

namespace hangman::runner {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
    const json::Sequence sequence = json::SequenceAt(text, 0);
    return sequence.whole ? sequence.end : 0;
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
