// SPDX-License-Identifier: MIT
#include "view/TextLayout.hpp"
#include "support/FakeMeasure.hpp"
#include "view/Theme.hpp"

#include <gtest/gtest.h>

namespace hangman::view {
namespace {

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) {
        std::string text;
        for (const TextPiece& piece : line.pieces) {
            text += piece.utf8;
        }
        lines.push_back(text);
    }
    return lines;
}

struct Wrap {
    const char* name;
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
    int pixelSize = 10;
};

class Wrapping : public ::testing::TestWithParam<Wrap> {};

// At size 10 a character is 5 pixels wide.
TEST_P(Wrapping, BreaksAtLineFeedsAndSpacesOnly) {
    testing::FakeMeasure measure;
    const TextBlock block = LayOutText(
        measure,
        {.utf8 = GetParam().text, .pixelSize = 10, .maxWidth = GetParam().maxWidth, .maxHeight = 1000});
    EXPECT_EQ(Lines(block), GetParam().lines);
    EXPECT_EQ(block.pixelSize, GetParam().pixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Wrapping,
    ::testing::Values(
        Wrap{"FitsOnOneLine", "one two", 100, {"one two"}},
        Wrap{"WrapsAtTheLastSpaceThatFits", "one two three", 40, {"one two ", "three"}},
        Wrap{"KeepsALongWordWholeAndShrinks", "a unbreakable b", 30, {"a ", "unbreakable ", "b"}, 6},
        Wrap{"BreaksAtLineFeeds", "one\ntwo", 100, {"one", "two"}},
        Wrap{"DropsTheSpacesThatStartAWrappedLine", "aaaa   bbbb", 25, {"aaaa   ", "bbbb"}},
        Wrap{"GivesALoneLastWordACompanion", "one two three four", 75, {"one two ", "three four"}},
        Wrap{"BalancesEveryParagraphThatNeedsIt",
             "one two three four\nfive",
             75,
             {"one two ", "three four", "five"}},
        Wrap{"TakesNoMoreLinesToBalance", "one two three", 40, {"one two ", "three"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ShrinksUntilItFitsButNotBelowHalfTheSize) {
    testing::FakeMeasure measure;
    const TextBlock fits =
        LayOutText(measure, {.utf8 = "abcdefghij", .pixelSize = 20, .maxWidth = 60, .maxHeight = 100});
    EXPECT_LE(fits.width, 60);
    EXPECT_LT(fits.pixelSize, 20);
    EXPECT_GE(fits.pixelSize, 10);
    const TextBlock floor = LayOutText(
        measure, {.utf8 = "abcdefghijklmnopqrstuvwxyz", .pixelSize = 20, .maxWidth = 10, .maxHeight = 10});
    EXPECT_EQ(floor.pixelSize, 10) << "too long for any size: set at half the size";
}

TEST(TextLayout, KeepsTheColoursOfTheMarkupAcrossLines) {
    testing::FakeMeasure measure;
    const Color base{1, 2, 3};
    const TextBlock block = LayOutText(measure, {.utf8 = "ab <color=red>cd\nef</color> gh",
                                                 .color = base,
                                                 .pixelSize = 10,
                                                 .maxWidth = 100,
                                                 .maxHeight = 100});
    ASSERT_EQ(block.lines.size(), 2U);
    ASSERT_EQ(block.lines[0].pieces.size(), 2U);
    EXPECT_EQ(block.lines[0].pieces[0].color, base);
    EXPECT_EQ(block.lines[0].pieces[1].color, palette::kRed);
    EXPECT_FLOAT_EQ(block.lines[0].pieces[1].x, 15) << "after 'ab '";
    EXPECT_EQ(block.lines[1].pieces[0].utf8, "ef");
    EXPECT_EQ(block.lines[1].pieces[0].color, palette::kRed);
    EXPECT_FLOAT_EQ(block.height, 25);
}

} // namespace
} // namespace hangman::view
