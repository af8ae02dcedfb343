// SPDX-License-Identifier: MIT
#include "view/Markup.hpp"
#include "view/Theme.hpp"

#include <gtest/gtest.h>

namespace hangman::view {
namespace {

struct Case {
    const char* markup;
    std::vector<std::pair<std::string, bool>> runs; // text, coloured red
};

class MarkupCases : public ::testing::TestWithParam<Case> {};

TEST_P(MarkupCases, SplitIntoColouredRuns) {
    std::vector<TextRun> runs = ParseMarkup(GetParam().markup);
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].first);
        const bool red =
            runs[i].color && runs[i].color->r == palette::kRed.r && runs[i].color->g == palette::kRed.g;
        EXPECT_EQ(red, GetParam().runs[i].second) << runs[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Frontend, MarkupCases,
                         ::testing::Values(Case{"plain", {{"plain", false}}},
                                           Case{"<color=red>Hibás kód!</color>", {{"Hibás kód!", true}}},
                                           Case{"<color=red>You lost!\n Game word was: acid</color>",
                                                {{"You lost!\n Game word was: acid", true}}},
                                           Case{"a <color=red>b</color> c",
                                                {{"a ", false}, {"b", true}, {" c", false}}},
                                           Case{"<color=RED>x</color>", {{"x", true}}},
                                           Case{"<b>bold</b>", {{"<b>bold</b>", false}}},
                                           Case{"<color=nope>x</color>", {{"<color=nope>x</color>", false}}},
                                           Case{"<color=red>never closed", {{"never closed", true}}},
                                           Case{"a < b > c", {{"a < b > c", false}}}, Case{"", {}}));

} // namespace
} // namespace hangman::view
