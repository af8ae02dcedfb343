// SPDX-License-Identifier: MIT
#include "platform/Text.hpp"

#include <utf8/cpp17.h>

namespace hangman::platform {

std::string ToUtf8(TextView text) {
    std::string out;
    out.reserve(text.size());
    // A lone surrogate cannot be encoded; it becomes U+FFFD instead of ending the conversion.
    std::size_t i = 0;
    while (i < text.size()) {
        char16_t unit = text[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            utf8::utf16to8(text.begin() + static_cast<std::ptrdiff_t>(i),
                           text.begin() + static_cast<std::ptrdiff_t>(i + 2), std::back_inserter(out));
            i += 2;
        } else if (high || low) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            utf8::append(static_cast<char32_t>(unit), std::back_inserter(out));
            ++i;
        }
    }
    return out;
}

Text FromUtf8(std::string_view utf8) {
    if (utf8::is_valid(utf8.begin(), utf8.end())) {
        return utf8::utf8to16(utf8);
    }
    return utf8::utf8to16(utf8::replace_invalid(utf8));
}

} // namespace hangman::platform

namespace hangman::platform {

char16_t ToUpper(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') {
        return static_cast<char16_t>(unit - (u'a' - u'A'));
    }
    if (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7) {
        return static_cast<char16_t>(unit - 0x20);
    }
    if (unit == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A mostly pairs a capital at an even code with its small letter right after it,
    // shifted by one in the run from U+0139 to U+0148 and from U+0179 to U+017E.
    bool oddPairs = (unit >= 0x139 && unit <= 0x148) || (unit >= 0x179 && unit <= 0x17E);
    if (unit >= 0x100 && unit <= 0x17F && unit != 0x138 && unit != 0x149 && unit != 0x17F) {
        bool small = oddPairs ? (unit % 2 == 0) : (unit % 2 == 1);
        return small ? static_cast<char16_t>(unit - 1) : unit;
    }
    return unit;
}

bool IsCapital(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') {
        return true;
    }
    if (unit >= 0xC0 && unit <= 0xDE) {
        return unit != 0xD7;
    }
    // In Latin Extended-A a capital is the letter that its small pair upper-cases to.
    return unit >= 0x100 && unit < 0x17F && ToUpper(unit) == unit &&
           ToUpper(static_cast<char16_t>(unit + 1)) == unit;
}

Text Red(TextView text) {
    Text red = u"<color=red>";
    red += text;
    red += u"</color>";
    return red;
}

Text Filled(TextView pattern, std::initializer_list<Placeholder> values) {
    Text text;
    text.reserve(pattern.size());
    std::size_t from = 0;
    for (std::size_t open = pattern.find(u'{'); open != TextView::npos; open = pattern.find(u'{', open + 1)) {
        const std::size_t close = pattern.find(u'}', open);
        if (close == TextView::npos) {
            break;
        }
        const TextView name = pattern.substr(open + 1, close - open - 1);
        for (const Placeholder& placeholder : values) {
            if (placeholder.name == name) {
                text.append(pattern.substr(from, open - from));
                text.append(placeholder.value);
                from = close + 1;
                open = close;
                break;
            }
        }
    }
    text.append(pattern.substr(from));
    return text;
}

} // namespace hangman::platform
