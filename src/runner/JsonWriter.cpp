#include "runner/JsonWriter.hpp"

#include <nlohmann/detail/conversions/to_chars.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace hangman::runner {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void AppendAscii(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        constexpr std::string_view kHex = "0123456789abcdef";
        out += "\\u00";
        out += kHex[static_cast<unsigned char>(c) >> 4U];
        out += kHex[static_cast<unsigned char>(c) & 0xFU];
    } else {
        out += c;
    }
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// How many bytes the sequence that starts with lead holds, and the range its second byte must be in;
// 0 for a byte that cannot start one.
struct Lead {
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x800) {
        out += static_cast<char>(0xC0U | (point >> 6U));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0U | (point >> 12U));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (point >> 18U));
        out += static_cast<char>(0x80U | ((point >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
    }
    out += static_cast<char>(0x80U | (point & 0x3FU));
}

} // namespace

void JsonWriter::Separate() {
    if (afterValue_) {
        out_ += ',';
    }
}

JsonWriter& JsonWriter::Open(char bracket) {
    Separate();
    out_ += bracket;
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    out_ += bracket;
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    out_ += ':';
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    Separate();
    Escaped(utf8);
    afterValue_ = true;
    return *this;
}

// A broken sequence becomes one U+FFFD, and the byte that broke it is read again as a fresh start.
void JsonWriter::Escaped(std::string_view utf8) {
    out_ += '"';
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t plain = i;
        while (plain < utf8.size() && static_cast<unsigned char>(utf8[plain]) < 0x80 &&
               !NeedsEscape(static_cast<unsigned char>(utf8[plain]))) {
            ++plain;
        }
        out_.append(utf8, i, plain - i);
        i = plain;
        if (i == utf8.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            AppendAscii(out_, utf8[i]);
            ++i;
            continue;
        }
        const Lead lead = LeadOf(byte);
        if (lead.length == 0) {
            out_ += kReplacement;
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        const auto end = i + static_cast<std::size_t>(lead.length);
        while (next < end && next < utf8.size()) {
            const auto follower = static_cast<unsigned char>(utf8[next]);
            const bool second = next == i + 1;
            if (follower < (second ? lead.low : 0x80) || follower > (second ? lead.high : 0xBF)) {
                break;
            }
            ++next;
        }
        if (next == end) {
            out_.append(utf8, i, end - i);
        } else {
            out_ += kReplacement;
        }
        i = next;
    }
    out_ += '"';
}

JsonWriter& JsonWriter::String(platform::TextView text) {
    Separate();
    out_ += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            AppendAscii(out_, static_cast<char>(unit));
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            AppendUtf8(out_, unit);
        } else if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out_,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10U) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate cannot be encoded.
            out_ += kReplacement;
        }
    }
    out_ += '"';
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) { return Raw(value ? "true" : "false"); }

JsonWriter& JsonWriter::Null() { return Raw("null"); }

JsonWriter& JsonWriter::Integer(std::int64_t value) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return Raw(std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t value) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return Raw(std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

JsonWriter& JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        return Null();
    }
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    return Raw(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    Separate();
    out_ += json;
    afterValue_ = true;
    return *this;
}

} // namespace hangman::runner
