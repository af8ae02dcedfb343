// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hangman::platform {

// What an object is to a screen reader. An object with no role is left out of the description.
enum class Role : std::uint8_t { None, Button, Heading, Text, Group, Dialog, Status };

} // namespace hangman::platform
