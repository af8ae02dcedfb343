// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace hangman::runner {

// Numbers as a script or a command line writes them, read the same way under any locale.
enum class NumberParse { Ok, NotANumber, OutOfRange };

// A whole number in decimal: an optional '-', then ASCII digits and nothing else. A negative number
// or one above max is out of range.
NumberParse ParseWholeNumber(std::string_view text, std::uint64_t max, std::uint64_t& value);

// A decimal number: an optional sign, digits with an optional fraction, an optional exponent.
// "nan" and "inf" are numbers out of every range; hexadecimal is not a number.
NumberParse ParseDecimal(std::string_view text, double min, double max, double& value);

} // namespace hangman::runner
