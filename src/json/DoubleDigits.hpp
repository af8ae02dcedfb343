// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace hangman::json {

// The most a double takes when written: sign, 17 digits, point, and an exponent or leading zeros.
inline constexpr std::size_t kDoubleRoom = 32;

// Writes a finite double at out as nlohmann's dump() writes it: the shortest round-trip digits that
// Grisu2 finds, fixed-point from 1e-5 up to 1e15 (a whole number with ".0"), otherwise d.ddde+XX.
// Returns the bytes written, at most kDoubleRoom.
std::size_t WriteDouble(char* out, double value);

} // namespace hangman::json
