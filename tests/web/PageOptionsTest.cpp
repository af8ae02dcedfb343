#include "web/PageOptions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hangman::web {
namespace {

using Parameters = std::vector<QueryParameter>;

struct GoodQuery {
    const char* name;
    Parameters parameters;
    PageOptions expected;
};

class PageOptionsGoodTest : public ::testing::TestWithParam<GoodQuery> {};

TEST_P(PageOptionsGoodTest, ReadsTheOptionsWithTheDesktopMeaning) {
    const GoodQuery& good = GetParam();
    const ParsedPageOptions parsed = ParsePageOptions(good.parameters);
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    EXPECT_EQ(parsed.options.seed, good.expected.seed);
    EXPECT_EQ(parsed.options.scene, good.expected.scene);
    EXPECT_EQ(parsed.options.muted, good.expected.muted);
    EXPECT_EQ(parsed.options.ads.latency, good.expected.ads.latency);
    EXPECT_EQ(parsed.options.ads.fill, good.expected.ads.fill);
    EXPECT_EQ(parsed.options.ads.rewardedDuration, good.expected.ads.rewardedDuration);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageOptionsGoodTest,
    ::testing::Values(GoodQuery{"NothingGivesTheDesktopDefaults", {}, {}},
                      GoodQuery{"UnknownParametersAreLeftAlone", {{"utm_source", "x"}, {"", ""}}, {}},
                      GoodQuery{"EveryParameterAtItsBounds",
                                {{"seed", "18446744073709551615"},
                                 {"scene", "4"},
                                 {"mute", ""},
                                 {"ad-latency", "0"},
                                 {"ad-fill", "0.25"},
                                 {"ad-duration", "60"}},
                                {.seed = 18446744073709551615U,
                                 .scene = 4,
                                 .muted = true,
                                 .ads = {.latency = 0, .fill = 0.25, .rewardedDuration = 60}}},
                      GoodQuery{
                          "NumbersAsTheCommandLineWritesThem",
                          {{"seed", "007"}, {"ad-latency", "+5"}, {"ad-duration", "1e1"}, {"ad-fill", ".5"}},
                          {.seed = 7, .ads = {.latency = 5, .fill = 0.5, .rewardedDuration = 10}}},
                      GoodQuery{"TheLastOfTwoWins",
                                {{"scene", "1"}, {"scene", "3"}, {"mute", "true"}, {"mute", "0"}},
                                {.scene = 3, .muted = false}}),
    [](const ::testing::TestParamInfo<GoodQuery>& info) { return std::string(info.param.name); });

struct BadQuery {
    const char* name;
    QueryParameter parameter;
    const char* problem;
};

class PageOptionsBadTest : public ::testing::TestWithParam<BadQuery> {};

// Each bad value is named, keeps its default, and leaves the other parameters as they were given.
TEST_P(PageOptionsBadTest, KeepsTheDefaultAndSaysWhy) {
    const BadQuery& bad = GetParam();
    const ParsedPageOptions parsed = ParsePageOptions({{"seed", "4"}, bad.parameter, {"scene", "2"}});
    ASSERT_EQ(parsed.problems.size(), 1U);
    EXPECT_EQ(parsed.problems.front(), bad.problem);
    EXPECT_EQ(parsed.options.scene, 2);
    EXPECT_EQ(parsed.options.seed,
              bad.parameter.name == "seed" ? std::nullopt : std::optional<std::uint64_t>(4));
    EXPECT_FALSE(parsed.options.muted);
    const houseads::Settings defaults{};
    EXPECT_EQ(parsed.options.ads.latency, defaults.latency);
    EXPECT_EQ(parsed.options.ads.fill, defaults.fill);
    EXPECT_EQ(parsed.options.ads.rewardedDuration, defaults.rewardedDuration);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageOptionsBadTest,
    ::testing::Values(
        BadQuery{"SeedNotANumber",
                 {"seed", "abc"},
                 "seed='abc' is not a whole number from 0 to "
                 "18446744073709551615; drawing words at random"},
        BadQuery{"SeedTooLarge",
                 {"seed", "18446744073709551616"},
                 "seed='18446744073709551616' is not a whole number from 0 to 18446744073709551615; drawing "
                 "words at random"},
        BadQuery{"SeedNegative",
                 {"seed", "-1"},
                 "seed='-1' is not a whole number from 0 to 18446744073709551615; "
                 "drawing words at random"},
        BadQuery{"SeedWithASign",
                 {"seed", "+4"},
                 "seed='+4' is not a whole number from 0 to 18446744073709551615; "
                 "drawing words at random"},
        BadQuery{"SeedEmpty",
                 {"seed", ""},
                 "seed='' is not a whole number from 0 to 18446744073709551615; drawing "
                 "words at random"},
        BadQuery{
            "SceneBeyondTheLast", {"scene", "5"}, "scene='5' is not a scene from 0 to 4; opening the menu"},
        BadQuery{"SceneEmpty", {"scene", ""}, "scene='' is not a scene from 0 to 4; opening the menu"},
        BadQuery{
            "MuteNeitherOnNorOff", {"mute", "yes"}, "mute='yes' is not 1, 0, true or false; the sound is on"},
        BadQuery{"LatencyTooLong",
                 {"ad-latency", "61"},
                 "ad-latency='61' is not a number of seconds from 0 to 60; using the default"},
        BadQuery{"LatencyNotANumber",
                 {"ad-latency", "nan"},
                 "ad-latency='nan' is not a number of seconds from 0 to 60; using the default"},
        BadQuery{"LatencyInHexadecimal",
                 {"ad-latency", "0x10"},
                 "ad-latency='0x10' is not a number of seconds from 0 to 60; using the default"},
        BadQuery{"DurationInfinite",
                 {"ad-duration", "inf"},
                 "ad-duration='inf' is not a number of seconds from 0 to 60; using the default"},
        BadQuery{"DurationWithSpaces",
                 {"ad-duration", " 5"},
                 "ad-duration=' 5' is not a number of seconds from 0 to 60; using the default"},
        BadQuery{"FillAboveOne",
                 {"ad-fill", "1.5"},
                 "ad-fill='1.5' is not a share from 0 to 1; using the default"},
        BadQuery{"FillNegative",
                 {"ad-fill", "-0.5"},
                 "ad-fill='-0.5' is not a share from 0 to 1; using the default"},
        BadQuery{
            "FillHugeAndCutShort",
            {"ad-fill", "9999999999999999999999999999999999999999999999"},
            "ad-fill='9999999999999999999999999999999999999999...' is not a share from 0 to 1; using the "
            "default"}),
    [](const ::testing::TestParamInfo<BadQuery>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hangman::web
