// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hangman::platform {

// What an object is to a screen reader. An object with no role is left out of the description. A
// textbox is where a guess is typed: screen readers pass every key typed there to the game.
enum class Role : std::uint8_t { None, Button, Heading, Text, Group, Dialog, Status, Textbox };

} // namespace hangman::platform
