// SPDX-License-Identifier: MIT
#include "platform/Key.hpp"

#include <array>
#include <utility>

namespace hangman::platform {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 6> kKeyNames{{
    {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::ShiftTab, "Shift+Tab"},
    {Key::Space, "Space"},
}};

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    if (name.size() == 1) {
        return KeyForCharacter(name[0]);
    }
    for (const auto& [key, keyName] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string KeyName(Key key) {
    for (const auto& [named, name] : kKeyNames) {
        if (named == key) {
            return std::string(name);
        }
    }
    return std::string(1, static_cast<char>(key));
}

std::string KnownKeysText() {
    std::string text = "letters, digits";
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        text += i + 1 == kKeyNames.size() ? " and " : ", ";
        text += kKeyNames[i].second;
    }
    return text;
}

} // namespace hangman::platform
