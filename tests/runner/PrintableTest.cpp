// SPDX-License-Identifier: MIT
#include "runner/Printable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hangman::runner {
namespace {

struct Shown {
    std::string input;
    std::string shown;
};

class Printables : public ::testing::TestWithParam<Shown> {};

TEST_P(Printables, EscapeWhatATerminalWouldObey) { EXPECT_EQ(Printable(GetParam().input), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Runner, Printables,
    ::testing::Values(Shown{"Betűk é Ő – ok", "Betűk é Ő – ok"}, Shown{"a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
                      Shown{std::string("nul\0end", 7), "nul\\x00end"},
                      Shown{"\xc2\x9b"
                            "31m",
                            "\\xc2\\x9b31m"},
                      Shown{"\xff\xfe", "\\xff\\xfe"}, Shown{"\xc0\xaf overlong", "\\xc0\\xaf overlong"},
                      Shown{"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
                      Shown{"cut \xe2\x82", "cut \\xe2\\x82"},
                      // Bidirectional controls would reorder the message around them.
                      Shown{"a\u202eb\u202ac\u2066d\u2069",
                            "a\\xe2\\x80\\xaeb\\xe2\\x80\\xaac\\xe2\\x81\\xa6d\\xe2\\x81\\xa9"},
                      Shown{"\u200e\u200f\u061c\ufeff",
                            "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c\\xef\\xbb\\xbf"},
                      // Their neighbours are ordinary text.
                      Shown{"\u2010\u2065\u206a\u202f\u061b", "\u2010\u2065\u206a\u202f\u061b"}));

TEST(Printable, CutsLongInputBetweenCharacters) {
    EXPECT_EQ(Printable(std::string(kShownInputBytes, 'a')), std::string(kShownInputBytes, 'a'));
    EXPECT_EQ(Printable(std::string(kShownInputBytes + 1, 'a')), std::string(kShownInputBytes, 'a') + "...");
    std::string accents;
    for (int i = 0; i < 150; ++i) {
        accents += "é";
    }
    EXPECT_EQ(Printable(accents, 5), "éé...");
}

} // namespace
} // namespace hangman::runner
