// SPDX-License-Identifier: MIT
#include "binary/CodeTable.hpp"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

namespace hangman::binary {
namespace {

TEST(CodeTable, HoldsTheEightDigitCodeOfEveryCapitalInOrder) {
    for (std::size_t i = 0; i < kCapitalCodes.size(); ++i) {
        const char letter = static_cast<char>('A' + i);
        const std::string code = std::bitset<8>(static_cast<unsigned char>(letter)).to_string();
        EXPECT_EQ(kCapitalCodes[i].letter, static_cast<char16_t>(letter));
        EXPECT_EQ(kCapitalCodes[i].code, platform::Text(code.begin(), code.end())) << letter;
    }
}

} // namespace
} // namespace hangman::binary
