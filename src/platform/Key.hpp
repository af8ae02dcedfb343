// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hangman::platform {

// A physical key as the game takes it: a letter a to z or A to Z and a digit are their own character,
// the other keys have names. The same names serve a script, the window and the page.
enum class Key : unsigned char {
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 0x1B,
    Space = ' ',
    ShiftTab = 0x80, // no character of its own
};

// The key that types this letter or digit; nothing for any other character.
constexpr std::optional<Key> KeyForCharacter(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (letter || digit) {
        return static_cast<Key>(c);
    }
    return std::nullopt;
}

// "a", "Z", "0", "Enter", "Escape", "Backspace", "Tab", "Shift+Tab", "Space"; names are case-sensitive.
std::optional<Key> ParseKey(std::string_view name);
// The name ParseKey reads back as this key.
std::string KeyName(Key key);
// What a message lists as the keys there are.
std::string KnownKeysText();

} // namespace hangman::platform
