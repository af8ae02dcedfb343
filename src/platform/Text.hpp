#pragma once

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

// The pattern with its first "{}" replaced by the value; the pattern as it is when it has none.
Text Filled(TextView pattern, TextView value);

// Upper case of one code unit: ASCII, Latin-1 and the Latin Extended-A pairs (so ő becomes Ő).
char16_t ToUpper(char16_t unit);
// Whether the code unit is a capital letter of those same ranges: one that has a small letter.
bool IsCapital(char16_t unit);

} // namespace hangman::platform
