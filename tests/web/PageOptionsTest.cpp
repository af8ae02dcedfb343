// SPDX-License-Identifier: MIT
#include "web/PageOptions.hpp"
#include "session/AdProviderChoice.hpp"
#include "session/SceneRegistry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hangman::web {
namespace {

using Parameters = std::vector<QueryParameter>;
// The ad provider's settings by name.
using AdValues = std::map<std::string, double>;

// Checks ParsePageOptions, which turns the name and value pairs of a page's query into options and
// a list of sentences about what it could not use. One table holds queries that are read without
// remark, one holds repeated and unknown names, and one holds single bad values placed among good
// ones. Ad settings are turned into maps by name, so they compare without regard to order. The
// expected map is the provider's defaults overlaid with what the case gives.
AdValues ValuesOf(const adprovider::AdSettings& settings) {
    AdValues values;
    for (const adprovider::AdSetting& setting : settings) {
        values[setting.name] = setting.value;
    }
    return values;
}

// The provider's defaults, but for those given.
AdValues DefaultsWith(const AdValues& given) {
    AdValues values = ValuesOf(session::AdProviderSettings());
    for (const auto& [name, value] : given) {
        // Using at() makes a name the provider does not have throw, so a misspelled name in a
        // table fails its test. With operator[] it would quietly add a new entry.
        values.at(name) = value;
    }
    return values;
}

// The ad settings expected are those in the ads map, which lists only what differs from the
// defaults; an empty map means all defaults. The ads inside the expected options are not compared.
struct GoodQuery {
    const char* name;
    Parameters parameters;
    PageOptions expected;
    AdValues ads{};
};

class PageOptionsGoodTest : public ::testing::TestWithParam<GoodQuery> {};

TEST_P(PageOptionsGoodTest, ReadsTheOptionsWithTheDesktopMeaning) {
    const GoodQuery& good = GetParam();
    const ParsedPageOptions parsed = ParsePageOptions(good.parameters);
    // The message after the check is evaluated only when the check fails, and then the list has a
    // first element.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    EXPECT_EQ(parsed.options.seed, good.expected.seed);
    EXPECT_EQ(parsed.options.scene, good.expected.scene);
    EXPECT_EQ(parsed.options.muted, good.expected.muted);
    EXPECT_EQ(ValuesOf(parsed.options.ads), DefaultsWith(good.ads));
}

// The seed at its bound is the largest 64-bit unsigned number. A mute parameter without a value
// turns the sound off, and pairs with an empty name are passed over without a notice. Leading
// zeros do not make a number octal, so 007 is 7. The ad settings also accept a plus sign, an
// exponent and a missing leading zero: 1e1 is 10 and .5 is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, PageOptionsGoodTest,
    ::testing::Values(
        GoodQuery{"NothingGivesTheDesktopDefaults", {}, {}},
        GoodQuery{"AStrayAmpersandIsNothing", {{"", ""}, {"scene", "2"}, {"", ""}}, {.scene = 2}},
        GoodQuery{"EveryParameterAtItsBounds",
                  {{"seed", "18446744073709551615"},
                   {"scene", "4"},
                   {"mute", ""},
                   {"ad-latency", "0"},
                   {"ad-fill", "0.25"},
                   {"ad-duration", "60"}},
                  {.seed = 18446744073709551615U, .scene = 4, .muted = true},
                  {{"ad-latency", 0}, {"ad-fill", 0.25}, {"ad-duration", 60}}},
        GoodQuery{"NumbersAsTheCommandLineWritesThem",
                  {{"seed", "007"}, {"ad-latency", "+5"}, {"ad-duration", "1e1"}, {"ad-fill", ".5"}},
                  {.seed = 7},
                  {{"ad-latency", 5}, {"ad-fill", 0.5}, {"ad-duration", 10}}}),
    [](const ::testing::TestParamInfo<GoodQuery>& info) { return std::string(info.param.name); });

// The problems are compared as a whole, so their number, order and exact wording all count.
struct NotedQuery {
    const char* name;
    Parameters parameters;
    PageOptions expected;
    std::vector<std::string> problems;
};

class PageOptionsNotedTest : public ::testing::TestWithParam<NotedQuery> {};

// What was read and what was not is said by name, and what was read is used.
TEST_P(PageOptionsNotedTest, SayWhatWasIgnoredAndUseTheRest) {
    const NotedQuery& noted = GetParam();
    const ParsedPageOptions parsed = ParsePageOptions(noted.parameters);
    EXPECT_EQ(parsed.problems, noted.problems);
    EXPECT_EQ(parsed.options.seed, noted.expected.seed);
    EXPECT_EQ(parsed.options.scene, noted.expected.scene);
    EXPECT_EQ(parsed.options.muted, noted.expected.muted);
}

// A repeated name gets one notice with the full count, and a complaint about the value read
// follows it, as with the three seeds. Names are case-sensitive: Seed only earns a hint and sets
// nothing. The name with a zero byte is built with its length of 4, since the literal alone would
// end after "n". U+202E is shown as its three UTF-8 bytes, e2 80 ae. In the long name the é takes
// bytes 40 and 41 and is dropped whole, so that no half character is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, PageOptionsNotedTest,
    ::testing::Values(
        NotedQuery{"TheLastOfTwoWins",
                   {{"scene", "1"}, {"scene", "3"}, {"mute", "true"}, {"mute", "0"}},
                   {.scene = 3, .muted = false},
                   {"scene is given 2 times; the last, scene='3', is the one read",
                    "mute is given 2 times; the last, mute='0', is the one read"}},
        // Only the value read is judged: a bad earlier one does not make the notice say it was dropped.
        NotedQuery{"ABadValueBeforeAGoodOne",
                   {{"seed", "x"}, {"seed", "5"}, {"scene", "9"}, {"scene", "2"}},
                   {.seed = 5, .scene = 2},
                   {"seed is given 2 times; the last, seed='5', is the one read",
                    "scene is given 2 times; the last, scene='2', is the one read"}},
        NotedQuery{
            "AGoodValueBeforeABadOne",
            {{"seed", "5"}, {"seed", "x"}, {"seed", "x"}},
            {},
            {"seed is given 3 times; the last, seed='x', is the one read",
             "seed='x' is not a whole number from 0 to 18446744073709551615; drawing words at random"}},
        NotedQuery{"UnknownAndMisspelledNamesAreNamed",
                   {{"Seed", "5"}, {"foo", "bar"}, {"utm_source", "x"}, {"scene", "1"}},
                   {.scene = 1},
                   {"'Seed' is not a setting of the game; ignored (did you mean seed?)",
                    "'foo' is not a setting of the game; ignored",
                    "'utm_source' is not a setting of the game; ignored"}},
        // What the address holds is shown as the window's messages show outside input.
        NotedQuery{
            "ControlAndBidirectionalCharactersAreShownEscaped",
            {{"a\u202Eb", "1"}, {std::string("n\0ul", 4), "1"}, {"seed", "\u202E5\x1b"}},
            {},
            {"'a\\xe2\\x80\\xaeb' is not a setting of the game; ignored",
             "'n\\x00ul' is not a setting of the game; ignored",
             "seed='\\xe2\\x80\\xae5\\x1b' is not a whole number from 0 to 18446744073709551615; drawing "
             "words at random"}},
        NotedQuery{"ALongNameIsCutOnASequenceBoundary",
                   {{std::string(39, 'a') + "\u00E9z", "1"}},
                   {},
                   {"'" + std::string(39, 'a') + "...' is not a setting of the game; ignored"}}),
    [](const ::testing::TestParamInfo<NotedQuery>& info) { return std::string(info.param.name); });

// Thousands of parameters the game does not know make a notice of a few lines, read in good time.
TEST(PageOptionsTest, ManyIgnoredParametersAreCountedNotListed) {
    Parameters query;
    for (int i = 0; i < 200'000; ++i) {
        query.push_back({"p" + std::to_string(i), "x"});
    }
    // The one known parameter comes after all the unknown ones, so reading must go on after the
    // notices have stopped being listed.
    query.push_back({"scene", "2"});
    const ParsedPageOptions parsed = ParsePageOptions(query);
    // Seven names are listed and the eighth entry counts the rest: 200000 less 7 is 199993. The
    // size is asserted first because front and back need a list that is not empty.
    ASSERT_EQ(parsed.problems.size(), 8U);
    EXPECT_EQ(parsed.problems.front(), "'p0' is not a setting of the game; ignored");
    EXPECT_EQ(parsed.problems.back(), "and 199993 more not listed here");
    EXPECT_EQ(parsed.options.scene, 2);
}

// One parameter that must give exactly one problem; the test adds the good parameters around it.
struct BadQuery {
    const char* name;
    QueryParameter parameter;
    std::string problem;
};

// The build indices of the registered scenes, as a range reads, and the first beyond them.
const std::string kScenes = "0 to " + std::to_string(session::LastGameScene());
// Both texts are derived from the registry, so the table follows when scenes are added. With 4 as
// the last index they read "0 to 4" and "5".
const std::string kBeyond = std::to_string(session::LastGameScene() + 1);

class PageOptionsBadTest : public ::testing::TestWithParam<BadQuery> {};

// Each bad value is named, keeps its default, and leaves the other parameters as they were given.
TEST_P(PageOptionsBadTest, KeepsTheDefaultAndSaysWhy) {
    const BadQuery& bad = GetParam();
    // Around it, other settings (never its own name, which would make it an earlier value).
    Parameters query{bad.parameter};
    // The good seed goes before the bad value and the good scene after it, so the bad one must
    // neither undo what was read earlier nor stop what follows. When the bad parameter is itself
    // the seed or the scene, only the other one is added.
    if (bad.parameter.name != "seed") {
        query.insert(query.begin(), {"seed", "4"});
    }
    if (bad.parameter.name != "scene") {
        query.push_back({"scene", "2"});
    }
    const ParsedPageOptions parsed = ParsePageOptions(query);
    // Exactly one problem also means that the good neighbours caused none.
    ASSERT_EQ(parsed.problems.size(), 1U);
    EXPECT_EQ(parsed.problems.front(), bad.problem);
    // A bad scene falls back to 0, the menu; in every other case the 2 added above must have been
    // read.
    EXPECT_EQ(parsed.options.scene, bad.parameter.name == "scene" ? 0 : 2);
    // A bad seed leaves the optional empty, which is different from a seed of 0. The 4 is wrapped
    // in an optional because the two branches of the conditional need a common type with nullopt.
    EXPECT_EQ(parsed.options.seed,
              bad.parameter.name == "seed" ? std::nullopt : std::optional<std::uint64_t>(4));
    // No case here gives a valid mute, so the sound must stay on, also for the value "yes".
    EXPECT_FALSE(parsed.options.muted);
    EXPECT_EQ(ValuesOf(parsed.options.ads), DefaultsWith({}));
}

// The seed that is too large is one above the 64-bit maximum and must be refused, not wrap round
// to 0. The seed takes no sign at all, although the ad settings accept a plus. The value nan
// compares false with both ends of a range, so a test for too small or too large would miss it.
// Hexadecimal and leading spaces are refused too, though the C library's strtod reads both. The
// last case is out of range and also too long, so the value quoted is cut and ends in three dots.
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
        BadQuery{"SceneBeyondTheLast",
                 {"scene", kBeyond},
                 "scene='" + kBeyond + "' is not a scene from " + kScenes + "; opening the menu"},
        BadQuery{
            "SceneEmpty", {"scene", ""}, "scene='' is not a scene from " + kScenes + "; opening the menu"},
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
