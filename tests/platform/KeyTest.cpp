// SPDX-License-Identifier: MIT
#include "platform/Key.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hangman::platform {
namespace {

TEST(Key, EveryNameReadsBackAsItsKey) {
    for (const char* name :
         {"a", "z", "A", "Z", "0", "9", "Enter", "Escape", "Backspace", "Tab", "Shift+Tab", "Space"}) {
        const std::optional<Key> key = ParseKey(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(KeyName(*key), name);
    }
}

TEST(Key, NamedKeysAreNoLetterOrDigit) {
    // A named key whose value were a letter's would press that letter's button.
    for (const Key key : {Key::Enter, Key::Escape, Key::Backspace, Key::Tab, Key::ShiftTab, Key::Space}) {
        const std::string name = KeyName(key);
        EXPECT_GT(name.size(), 1U) << name;
        EXPECT_EQ(ParseKey(name), key) << name;
    }
    EXPECT_NE(ParseKey("a"), ParseKey("A"));
}

TEST(Key, RefusesWhatNoKeyIsCalled) {
    for (const char* name :
         {"", " ", "enter", "ENTER", "Shift+tab", "space", "ab", "F5", "é", "!", "\t", "\r"}) {
        EXPECT_FALSE(ParseKey(name)) << '\'' << name << '\'';
    }
}

TEST(Key, TheListOfKeysNamesEveryNamedKey) {
    EXPECT_EQ(KnownKeysText(), "letters, digits, Enter, Escape, Backspace, Tab, Shift+Tab and Space");
}

} // namespace
} // namespace hangman::platform
