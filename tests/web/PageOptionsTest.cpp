#include "web/PageOptions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace hangman::web {
namespace {

TEST(PageOptionsTest, ReadsEveryParameterWithTheDesktopMeaning) {
    const ParsedPageOptions parsed =
        ParsePageOptions("?seed=18446744073709551615&scene=4&mute&ad-latency=0&ad-fill=0.25&ad-duration=60");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.options.seed, std::uint64_t{18446744073709551615U});
    EXPECT_EQ(parsed.options.scene, 4);
    EXPECT_TRUE(parsed.options.muted);
    EXPECT_EQ(parsed.options.ads.latency, 0.0);
    EXPECT_EQ(parsed.options.ads.fill, 0.25);
    EXPECT_EQ(parsed.options.ads.rewardedDuration, 60.0);
}

TEST(PageOptionsTest, NoQueryGivesTheDesktopDefaults) {
    for (const char* query : {"", "?", "?&&", "?utm_source=x&scene"}) {
        const ParsedPageOptions parsed = ParsePageOptions(query);
        EXPECT_FALSE(parsed.options.seed) << query;
        EXPECT_EQ(parsed.options.scene, 0) << query;
        EXPECT_FALSE(parsed.options.muted) << query;
        EXPECT_EQ(parsed.options.ads.latency, 0.5) << query;
        EXPECT_EQ(parsed.options.ads.fill, 1.0) << query;
        EXPECT_EQ(parsed.options.ads.rewardedDuration, 5.0) << query;
    }
}

TEST(PageOptionsTest, DecodesTheAddressEscapes) {
    const ParsedPageOptions parsed = ParsePageOptions("s%65ed=%34%32&mute=tru%65");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.options.seed, 42U);
    EXPECT_TRUE(parsed.options.muted);
}

struct BadValue {
    const char* query;
    const char* problem;
};

class PageOptionsBadValueTest : public ::testing::TestWithParam<BadValue> {};

// Each bad value is named, keeps its default, and leaves the other parameters as they were given.
TEST_P(PageOptionsBadValueTest, KeepsTheDefaultAndSaysWhy) {
    const BadValue& bad = GetParam();
    const ParsedPageOptions parsed = ParsePageOptions(std::string(bad.query) + "&scene=2");
    ASSERT_EQ(parsed.problems.size(), 1U) << bad.query;
    EXPECT_EQ(parsed.problems.front(), bad.problem);
    EXPECT_EQ(parsed.options.scene, 2);
    EXPECT_FALSE(parsed.options.seed);
    EXPECT_FALSE(parsed.options.muted);
    EXPECT_EQ(parsed.options.ads.latency, 0.5);
    EXPECT_EQ(parsed.options.ads.fill, 1.0);
    EXPECT_EQ(parsed.options.ads.rewardedDuration, 5.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageOptionsBadValueTest,
    ::testing::Values(
        BadValue{"seed=abc",
                 "seed='abc' is not a whole number from 0 to 18446744073709551615; drawing words at random"},
        BadValue{
            "seed=18446744073709551616",
            "seed='18446744073709551616' is not a whole number from 0 to 18446744073709551615; drawing words at "
            "random"},
        BadValue{"seed=-1",
                 "seed='-1' is not a whole number from 0 to 18446744073709551615; drawing words at random"},
        BadValue{"seed=%2B4",
                 "seed='+4' is not a whole number from 0 to 18446744073709551615; drawing words at random"},
        BadValue{"seed=",
                 "seed='' is not a whole number from 0 to 18446744073709551615; drawing words at random"},
        BadValue{"seed=4&seed=x",
                 "seed='x' is not a whole number from 0 to 18446744073709551615; drawing words at random"},
        BadValue{"scene=2&scene=5", "scene='5' is not a scene from 0 to 4; opening the menu"},
        BadValue{"mute=yes", "mute='yes' is not 1, 0, true or false; the sound is on"},
        BadValue{"ad-latency=61",
                 "ad-latency='61' is not a number of seconds from 0 to 60; using the default"},
        BadValue{"ad-latency=nan",
                 "ad-latency='nan' is not a number of seconds from 0 to 60; using the default"},
        BadValue{"ad-duration=inf",
                 "ad-duration='inf' is not a number of seconds from 0 to 60; using the default"},
        BadValue{"ad-duration=1e1",
                 "ad-duration='1e1' is not a number of seconds from 0 to 60; using the default"},
        BadValue{"ad-fill=1.5", "ad-fill='1.5' is not a share from 0 to 1; using the default"},
        BadValue{"ad-fill=-0.5", "ad-fill='-0.5' is not a share from 0 to 1; using the default"},
        BadValue{
            "ad-fill=9999999999999999999999999999999999999999999999",
            "ad-fill='9999999999999999999999999999999999999999...' is not a share from 0 to 1; using the default"}));

} // namespace
} // namespace hangman::web
