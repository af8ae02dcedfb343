// SPDX-License-Identifier: MIT
#include "runner/Numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace hangman::runner {
namespace {

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

struct Whole {
    const char* text;
    std::uint64_t max;
    NumberParse parse;
    std::uint64_t value;
};

class WholeNumbers : public ::testing::TestWithParam<Whole> {};

TEST_P(WholeNumbers, ParseInDecimalWithinTheirRange) {
    std::uint64_t value = 0;
    EXPECT_EQ(ParseWholeNumber(GetParam().text, GetParam().max, value), GetParam().parse) << GetParam().text;
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, WholeNumbers,
    ::testing::Values(
        Whole{"18446744073709551615", kMost, NumberParse::Ok, kMost},
        Whole{"18446744073709551616", kMost, NumberParse::OutOfRange, 0},
        Whole{"99999999999999999999999", kMost, NumberParse::OutOfRange, 0},
        Whole{"4", 4, NumberParse::Ok, 4}, Whole{"5", 4, NumberParse::OutOfRange, 0},
        Whole{"9", 4, NumberParse::OutOfRange, 0}, Whole{"-1", kMost, NumberParse::OutOfRange, 0},
        Whole{"-0", 4, NumberParse::Ok, 0}, Whole{"", kMost, NumberParse::NotANumber, 0},
        Whole{"-", kMost, NumberParse::NotANumber, 0}, Whole{"+1", kMost, NumberParse::NotANumber, 0},
        Whole{" 1", kMost, NumberParse::NotANumber, 0}, Whole{"0x1", kMost, NumberParse::NotANumber, 0},
        Whole{"1e3", kMost, NumberParse::NotANumber, 0}));

struct Decimal {
    const char* text;
    NumberParse parse;
    double value;
};

class Decimals : public ::testing::TestWithParam<Decimal> {};

TEST_P(Decimals, ParseWithoutTheLocaleAndNeverNaN) {
    double value = -1;
    EXPECT_EQ(ParseDecimal(GetParam().text, 0, 60, value), GetParam().parse) << GetParam().text;
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, Decimals,
    ::testing::Values(
        Decimal{"0.5", NumberParse::Ok, 0.5}, Decimal{"+60", NumberParse::Ok, 60},
        Decimal{"5.", NumberParse::Ok, 5}, Decimal{"1E-400", NumberParse::Ok, 0},
        Decimal{"60.0000001", NumberParse::OutOfRange, -1}, Decimal{"-0.1", NumberParse::OutOfRange, -1},
        Decimal{"1e400", NumberParse::OutOfRange, -1}, Decimal{"nan", NumberParse::OutOfRange, -1},
        Decimal{"-NaN", NumberParse::OutOfRange, -1}, Decimal{"Infinity", NumberParse::OutOfRange, -1},
        Decimal{"", NumberParse::NotANumber, -1}, Decimal{".", NumberParse::NotANumber, -1},
        Decimal{"0x10", NumberParse::NotANumber, -1}, Decimal{"nan(1)", NumberParse::NotANumber, -1},
        Decimal{"1,5", NumberParse::NotANumber, -1}, Decimal{"1 ", NumberParse::NotANumber, -1}));

} // namespace
} // namespace hangman::runner
