// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Text.hpp"

#include <array>
#include <map>
#include <string_view>

namespace hangman::binary {

struct CodeEntry {
    std::u16string_view code;
    char16_t letter;
};

// The eight-digit binary character codes of the capitals A (65) to Z (90), in alphabetical order.
inline constexpr std::array<CodeEntry, 26> kCapitalCodes{{
    {u"01000001", u'A'}, {u"01000010", u'B'}, {u"01000011", u'C'}, {u"01000100", u'D'}, {u"01000101", u'E'},
    {u"01000110", u'F'}, {u"01000111", u'G'}, {u"01001000", u'H'}, {u"01001001", u'I'}, {u"01001010", u'J'},
    {u"01001011", u'K'}, {u"01001100", u'L'}, {u"01001101", u'M'}, {u"01001110", u'N'}, {u"01001111", u'O'},
    {u"01010000", u'P'}, {u"01010001", u'Q'}, {u"01010010", u'R'}, {u"01010011", u'S'}, {u"01010100", u'T'},
    {u"01010101", u'U'}, {u"01010110", u'V'}, {u"01010111", u'W'}, {u"01011000", u'X'}, {u"01011001", u'Y'},
    {u"01011010", u'Z'},
}};

using CharacterDictionary = std::map<platform::Text, char16_t, std::less<>>;

} // namespace hangman::binary
