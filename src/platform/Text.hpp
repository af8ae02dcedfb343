// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace hangman::platform {

// Game text is a string of 16-bit code units; lengths and positions count code units.
using Text = std::u16string;
using TextView = std::u16string_view;

// UTF-8 is used only at the edges: logging, drawing, JSON.
std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view utf8);

} // namespace hangman::platform

namespace hangman::platform {

// What stands in a text's place for a placeholder such as "{count}".
struct Placeholder {
    TextView name;
    TextView value;
};

// The pattern with each of the placeholders in it ("{name}") replaced by its value; anything else is
// kept as it is.
Text Filled(TextView pattern, std::initializer_list<Placeholder> values);
inline Text Filled(TextView pattern, TextView name, TextView value) {
    return Filled(pattern, {{name, value}});
}

// The text in the colour mark-up that a text label draws red: "<color=red>" ... "</color>".
Text Red(TextView text);

// Upper case of one code unit: ASCII, Latin-1 and the Latin Extended-A pairs (so ő becomes Ő).
char16_t ToUpper(char16_t unit);
// Whether the code unit is a capital letter of those same ranges: one that has a small letter.
bool IsCapital(char16_t unit);

} // namespace hangman::platform
