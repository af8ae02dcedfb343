// SPDX-License-Identifier: MIT
#include "save/State.hpp"
#include "save/Keeper.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace hangman::save {
namespace {

const Catalogue kCatalogue{{"english", "hungarian"}, {"english-letters", "english-binary"}};

// A storage in memory that a test can fill, break and look into.
struct Shelf {
    std::optional<std::string> text;
    std::optional<std::string> readError;
    std::optional<std::string> writeError;
    std::vector<std::string> setAside;
    int writes = 0;
    // A browser's storage with no room for a copy: setting aside removes the document.
    bool noRoomAside = false;
};

class ShelfStorage final : public Storage {
public:
    explicit ShelfStorage(Shelf& shelf) : shelf_(shelf) {}
    Contents Read() override {
        if (shelf_.readError) {
            return {Contents::Result::Failed, {}, *shelf_.readError};
        }
        return shelf_.text ? Contents{Contents::Result::Found, *shelf_.text, {}} : Contents{};
    }
    std::optional<std::string> Write(std::string_view text) override {
        if (shelf_.writeError) {
            return shelf_.writeError;
        }
        ++shelf_.writes;
        shelf_.text = std::string(text);
        return std::nullopt;
    }
    Aside SetAside() override {
        if (!shelf_.noRoomAside) {
            shelf_.setAside.push_back(shelf_.text.value_or(""));
        }
        shelf_.text.reset();
        if (shelf_.noRoomAside) {
            return {.moved = false, .where = "QuotaExceededError", .removed = true};
        }
        return {true, "shelf.bad"};
    }
    std::string Name() const override { return "shelf"; }

private:
    Shelf& shelf_;
};

struct Kept {
    Shelf shelf;
    std::vector<std::string> notices;
    std::unique_ptr<Keeper> keeper;

    void Open() {
        keeper = std::make_unique<Keeper>(std::make_unique<ShelfStorage>(shelf), kCatalogue,
                                          [this](const Notice& said) { notices.push_back(said.line); });
    }
    nlohmann::json Stored() const { return nlohmann::json::parse(shelf.text.value()); }
};

TEST(StreakTest, WinsBuildTheStreakAndALossEndsItButNotTheBest) {
    KindStats stats;
    for (bool won : {true, true, true, false, true}) {
        stats.Record(won, 2);
    }
    EXPECT_EQ(stats.played, 5);
    EXPECT_EQ(stats.won, 4);
    EXPECT_EQ(stats.streak, 1);
    EXPECT_EQ(stats.bestStreak, 3);
    EXPECT_EQ(stats.winsByMisses[2], 4);
}

TEST(StreakTest, MissesOutsideTheChartCountAtItsEnds) {
    KindStats stats;
    stats.Record(true, 9);
    stats.Record(true, -1);
    EXPECT_EQ(stats.winsByMisses[5], 1);
    EXPECT_EQ(stats.winsByMisses[0], 1);
}

struct BadDocument {
    const char* name;
    std::string text;
    Loaded::Status status;
    std::vector<std::string> problems;
};

void PrintTo(const BadDocument& document, std::ostream* out) { *out << document.name; }

class ParseTest : public ::testing::TestWithParam<BadDocument> {};

TEST_P(ParseTest, ResetsOnlyWhatIsNotSound) {
    const Loaded loaded = Parse(GetParam().text, kCatalogue);
    EXPECT_EQ(loaded.status, GetParam().status);
    EXPECT_EQ(loaded.problems, GetParam().problems);
    // What is sound in every document of the table is kept.
    if (loaded.status == Loaded::Status::Read) {
        EXPECT_EQ(loaded.state.stats.at("english-binary").played, 3);
    }
}

const std::string kSoundBinary = R"("english-binary":{"played":3,"won":1,"streak":1,"bestStreak":1})";

INSTANTIATE_TEST_SUITE_P(
    Documents, ParseTest,
    ::testing::Values(
        BadDocument{"empty", "", Loaded::Status::Damaged, {}},
        BadDocument{"truncated", R"({"version":1,"stats":{"english-le)", Loaded::Status::Damaged, {}},
        BadDocument{"array", "[1,2]", Loaded::Status::Damaged, {}},
        BadDocument{"string", R"("state")", Loaded::Status::Damaged, {}},
        BadDocument{
            "wrong types",
            R"({"version":1,"settings":{"sound":"yes","reducedMotion":3,"language":"klingon"},"stats":{)" +
                kSoundBinary + R"(,"english-letters":{"played":"7"}}})",
            Loaded::Status::Read,
            {"settings.sound", "settings.reducedMotion", "settings.language",
             "stats.english-letters.played"}},
        BadDocument{
            "negative and huge",
            R"({"version":1,"stats":{)" + kSoundBinary +
                R"(,"english-letters":{"played":-1,"won":1e12,"winsByMisses":[0,0,0,0,0,99999999999]}}})",
            Loaded::Status::Read,
            {"stats.english-letters.played", "stats.english-letters.won",
             "stats.english-letters.winsByMisses"}},
        BadDocument{"streak larger than played",
                    R"({"version":1,"stats":{)" + kSoundBinary +
                        R"(,"english-letters":{"played":2,"won":2,"streak":5,"bestStreak":5}}})",
                    Loaded::Status::Read,
                    {"stats.english-letters.streak"}},
        BadDocument{"won more than played",
                    R"({"version":1,"stats":{)" + kSoundBinary +
                        R"(,"english-letters":{"played":2,"won":3}}})",
                    Loaded::Status::Read,
                    {"stats.english-letters"}},
        BadDocument{"no version", R"({"stats":{)" + kSoundBinary + "}}", Loaded::Status::Read, {"version"}},
        BadDocument{"newer",
                    R"({"version":2,"stats":{)" + kSoundBinary + R"(},"future":true})",
                    Loaded::Status::Newer,
                    {}},
        BadDocument{
            "the largest signed version", R"({"version":9223372036854775807})", Loaded::Status::Newer, {}},
        // Beyond the signed range a version reads as negative, as it always has.
        BadDocument{"a version beyond the signed range",
                    R"({"version":18446744073709551615,"stats":{)" + kSoundBinary + "}}",
                    Loaded::Status::Read,
                    {"version"}},
        BadDocument{"a fractional version",
                    R"({"version":1.0,"stats":{)" + kSoundBinary + "}}",
                    Loaded::Status::Read,
                    {"version"}},
        BadDocument{"counts written as -0 and 2.0",
                    R"({"version":1,"stats":{)" + kSoundBinary +
                        R"(,"english-letters":{"played":-0,"won":2.0}}})",
                    Loaded::Status::Read,
                    {"stats.english-letters.won"}},
        BadDocument{"a key given twice counts with its last value",
                    R"({"version":1,"stats":{"english-binary":{"played":"x"},)" + kSoundBinary + "}}",
                    Loaded::Status::Read,
                    {}},
        BadDocument{"a byte order mark",
                    "\xEF\xBB\xBF{\"version\":1,\"stats\":{" + kSoundBinary + "}}\n",
                    Loaded::Status::Read,
                    {}},
        BadDocument{"NULs after the document",
                    "{\"version\":1,\"stats\":{" + kSoundBinary + "}}\n" + std::string(2, '\0'),
                    Loaded::Status::Damaged,
                    {}},
        BadDocument{"a NUL and more after the document",
                    "{\"version\":1,\"stats\":{" + kSoundBinary + "}}" + std::string(1, '\0') + "{}",
                    Loaded::Status::Damaged,
                    {}},
        // Valid JSON that a double or UTF-8 cannot hold, in a key the game does not know, or in a count.
        BadDocument{"a lone surrogate and a number beyond a double",
                    R"({"version":1,"theirs":["\ud800",1e400],"stats":{)" + kSoundBinary +
                        R"(,"english-letters":{"played":1e400}}})",
                    Loaded::Status::Read,
                    {"stats.english-letters.played"}},
        BadDocument{"nested deeper than the reader goes",
                    R"({"version":1,"stats":{)" + kSoundBinary + R"(},"deep":)" + std::string(100'000, '[') +
                        std::string(100'000, ']') + "}",
                    Loaded::Status::Damaged,
                    {}}));

TEST(SerialiseTest, AKindAloneIsWrittenAsTheDocumentHasIt) {
    State state = Defaults(kCatalogue);
    KindStats& kind = state.stats["english-letters"];
    kind = {.played = 12, .won = 9, .streak = 3, .bestStreak = kMaxCount, .winsByMisses = {4, 0, 2, 1, 1, 1}};
    const auto written = nlohmann::ordered_json::parse(Serialise(state, "").text);
    EXPECT_EQ(KindJson(kind), written["stats"]["english-letters"].dump());
    EXPECT_EQ(KindJson(KindStats{}), written["stats"]["english-binary"].dump());
}

TEST(SerialiseTest, KeepsWhatThisVersionDoesNotKnow) {
    const std::string base =
        R"({"version":1,"theme":"dark","settings":{"volume":3},"stats":{"german-letters":{"played":4},
        "english-letters":{"played":1,"note":"mine"}}})";
    State state = Parse(base, kCatalogue).state;
    state.stats["english-letters"].Record(true, 0);
    const auto written = nlohmann::json::parse(Serialise(state, base).text);
    EXPECT_EQ(written["theme"], "dark");
    EXPECT_EQ(written["settings"]["volume"], 3);
    EXPECT_EQ(written["stats"]["german-letters"]["played"], 4);
    EXPECT_EQ(written["stats"]["english-letters"]["note"], "mine");
    EXPECT_EQ(written["stats"]["english-letters"]["played"], 2);
    EXPECT_EQ(Parse(written.dump(), kCatalogue).state, state);
}

// The game's own sections as nlohmann's ordered_json wrote them; what it does not know on one line a
// member, in its place.
TEST(SerialiseTest, WritesOverTheBaseAsItAlwaysHas) {
    const std::string base =
        "\xEF\xBB\xBF{\"version\":1,\"future\":{\"list\":[1,-0,1.5e-400,18446744073709551616,1E+2,"
        "\"\\u00e9\\ud83d\\ude00\\u0000\"],\"empty\":{},\"none\":[]},\"settings\":{\"sound\":true,"
        "\"volume\":0.5,\"sound\":false},\"stats\":{\"english-letters\":{\"played\":1,\"won\":1,"
        "\"note\":null},\"german-letters\":{\"played\":4}}}\n";
    State state = Parse(base, kCatalogue).state;
    state.stats["english-letters"].Record(true, 2);
    state.settings.language = "hungarian";
    const std::string misses0 =
        "[\n        0,\n        0,\n        0,\n        0,\n        0,\n        0\n      ]";
    EXPECT_EQ(Serialise(state, base).text, "{\n"
                                           "  \"version\": 1,\n"
                                           "  \"future\": {\"list\":[1,0,0.0,1.8446744073709552e+19,100.0,"
                                           "\"\xC3\xA9\xF0\x9F\x98\x80\\u0000\"],\"empty\":{},\"none\":[]},\n"
                                           "  \"settings\": {\n"
                                           "    \"sound\": false,\n"
                                           "    \"volume\": 0.5,\n"
                                           "    \"reducedMotion\": \"system\",\n"
                                           "    \"language\": \"hungarian\"\n"
                                           "  },\n"
                                           "  \"stats\": {\n"
                                           "    \"english-letters\": {\n"
                                           "      \"played\": 2,\n"
                                           "      \"won\": 2,\n"
                                           "      \"note\": null,\n"
                                           "      \"streak\": 1,\n"
                                           "      \"bestStreak\": 1,\n"
                                           "      \"winsByMisses\": [\n"
                                           "        0,\n"
                                           "        0,\n"
                                           "        1,\n"
                                           "        0,\n"
                                           "        0,\n"
                                           "        0\n"
                                           "      ]\n"
                                           "    },\n"
                                           "    \"german-letters\": {\"played\":4},\n"
                                           "    \"english-binary\": {\n"
                                           "      \"played\": 0,\n"
                                           "      \"won\": 0,\n"
                                           "      \"streak\": 0,\n"
                                           "      \"bestStreak\": 0,\n"
                                           "      \"winsByMisses\": " +
                                               misses0 +
                                               "\n"
                                               "    }\n"
                                               "  }\n"
                                               "}\n");
}

TEST(SerialiseTest, PartsOfTheBaseOfTheWrongKindAreWrittenAfresh) {
    EXPECT_EQ(Serialise(State{}, R"({"settings":[],"stats":7,"version":"one"})").text,
              "{\n"
              "  \"settings\": {\n"
              "    \"sound\": true,\n"
              "    \"reducedMotion\": \"system\",\n"
              "    \"language\": null\n"
              "  },\n"
              "  \"stats\": {},\n"
              "  \"version\": 1\n"
              "}\n");
    // A key given twice is written once, in its first place.
    EXPECT_EQ(Serialise(State{}, R"({"version":2,"stats":{"a":1},"version":1,"stats":{}})").text,
              "{\n"
              "  \"version\": 1,\n"
              "  \"stats\": {},\n"
              "  \"settings\": {\n"
              "    \"sound\": true,\n"
              "    \"reducedMotion\": \"system\",\n"
              "    \"language\": null\n"
              "  }\n"
              "}\n");
}

TEST(SerialiseTest, BrokenUtf8InNamesIsWrittenAsReplacementCharacters) {
    State state;
    state.settings.language = "x\xFF\xC3(\xE2\x82";
    state.settings.reducedMotion = Motion::Off;
    state.stats["\xC0\xAF"].Record(false, 6);
    const std::string written = Serialise(state, "[1,2]").text;
    EXPECT_EQ(written, "{\n"
                       "  \"version\": 1,\n"
                       "  \"settings\": {\n"
                       "    \"sound\": true,\n"
                       "    \"reducedMotion\": \"off\",\n"
                       "    \"language\": \"x\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\"\n"
                       "  },\n"
                       "  \"stats\": {\n"
                       "    \"\xEF\xBF\xBD\xEF\xBF\xBD\": {\n"
                       "      \"played\": 1,\n"
                       "      \"won\": 0,\n"
                       "      \"streak\": 0,\n"
                       "      \"bestStreak\": 0,\n"
                       "      \"winsByMisses\": [\n"
                       "        0,\n"
                       "        0,\n"
                       "        0,\n"
                       "        0,\n"
                       "        0,\n"
                       "        0\n"
                       "      ]\n"
                       "    }\n"
                       "  }\n"
                       "}\n");
    EXPECT_EQ(Parse(written, kCatalogue).status, Loaded::Status::Read);
}

// A valid document of 100 nested arrays, which indentation once wrote back a hundred times its size.
TEST(SerialiseTest, ADeepForeignMemberIsWrittenBackAtItsOwnSizeAndReadAgain) {
    std::string deep = "[";
    for (int i = 0; i < 50; ++i) {
        deep += (i == 0 ? "" : ",") + std::string(100, '[') + std::to_string(i) + std::string(100, ']');
    }
    const std::string base = R"({"version":1,"theirs":)" + deep + "]}";
    State state = Parse(base, kCatalogue).state;
    state.stats["english-letters"].Record(true, 0);
    const Serialised once = Serialise(state, base);
    EXPECT_FALSE(once.foreignDropped);
    EXPECT_LT(once.text.size(), base.size() + 1000);
    EXPECT_NE(once.text.find("\n  \"theirs\": " + deep + "],\n"), std::string::npos);
    const Loaded again = Parse(once.text, kCatalogue);
    ASSERT_EQ(again.status, Loaded::Status::Read);
    EXPECT_EQ(Serialise(again.state, once.text).text, once.text) << "written again, it does not grow";
}

// What another program added is dropped rather than written beyond what the reader takes: numbers that
// grow as they are written (1e15 is written 1e+15) past 1 MiB.
TEST(SerialiseTest, WhatWouldNotBeReadBackKeepsTheGamesOwnSectionsAlone) {
    std::string numbers;
    while (numbers.size() < kMaxDocumentBytes - 1000) {
        numbers += numbers.empty() ? "1e15" : ",1e15";
    }
    const std::string base = R"({"version":1,"theirs":[)" + numbers +
                             R"(],"settings":{"volume":3},"stats":{)" + kSoundBinary + "}}";
    ASSERT_LE(base.size(), kMaxDocumentBytes);
    State state = Parse(base, kCatalogue).state;
    state.stats["english-letters"].Record(true, 0);
    const Serialised written = Serialise(state, base);
    EXPECT_TRUE(written.foreignDropped);
    EXPECT_LE(written.text.size(), kMaxDocumentBytes);
    const auto stored = nlohmann::json::parse(written.text);
    EXPECT_FALSE(stored.contains("theirs"));
    EXPECT_FALSE(stored["settings"].contains("volume"));
    EXPECT_EQ(stored["stats"]["english-binary"]["played"], 3);
    EXPECT_EQ(stored["stats"]["english-letters"]["played"], 1);
}

TEST(KeeperTest, TwoRunsOnOneStorageEachAddTheirRoundsAndTheirSettings) {
    Kept first;
    first.Open();
    Kept second;
    second.Open();
    // The second run writes to the same shelf as the first.
    second.keeper =
        std::make_unique<Keeper>(std::make_unique<ShelfStorage>(first.shelf), kCatalogue, nullptr);
    first.keeper->RecordRound("english-letters", true, 1);
    second.keeper->SetSound(false);
    second.keeper->RecordRound("english-letters", true, 3);
    first.keeper->SetLanguage("hungarian");
    const nlohmann::json stored = first.Stored();
    EXPECT_EQ(stored["stats"]["english-letters"]["played"], 2);
    EXPECT_EQ(stored["stats"]["english-letters"]["streak"], 2);
    EXPECT_EQ(stored["settings"]["sound"], false);
    EXPECT_EQ(stored["settings"]["language"], "hungarian");
    EXPECT_EQ(first.keeper->Current().stats.at("english-letters").played, 2);
}

TEST(KeeperTest, ADamagedDocumentIsSetAsideBeforeAFreshOneIsWritten) {
    Kept kept;
    kept.shelf.text = "{\"version\":1,";
    kept.Open();
    ASSERT_EQ(kept.shelf.setAside, std::vector<std::string>{"{\"version\":1,"});
    kept.keeper->RecordRound("english-binary", false, 6);
    EXPECT_EQ(kept.Stored()["stats"]["english-binary"]["played"], 1);
    EXPECT_EQ(kept.notices.size(), 1U);
}

TEST(KeeperTest, ADamagedDocumentWithNoRoomToKeepIsRemovedAndTheGameSavesAgain) {
    Kept kept;
    kept.shelf.text = "{\"version\":1,";
    kept.shelf.noRoomAside = true;
    kept.Open();
    ASSERT_EQ(kept.notices.size(), 1U);
    EXPECT_EQ(kept.notices[0],
              "shelf could not be read as a saved state, and there was no room to keep it aside "
              "(QuotaExceededError): removed it and started afresh");
    kept.keeper->RecordRound("english-binary", true, 0);
    EXPECT_EQ(kept.Stored()["stats"]["english-binary"]["won"], 1);
}

TEST(KeeperTest, WhatWouldNotBeReadBackIsDroppedWithAMessageAndTheGameGoesOnSaving) {
    std::string numbers;
    while (numbers.size() < kMaxDocumentBytes - 1000) {
        numbers += numbers.empty() ? "1e15" : ",1e15";
    }
    Kept kept;
    kept.shelf.text = R"({"version":1,"theirs":[)" + numbers + "]}";
    kept.Open();
    kept.keeper->RecordRound("english-letters", true, 0);
    ASSERT_EQ(kept.notices.size(), 1U);
    EXPECT_NE(
        kept.notices[0].find("shelf: what other programs added to the saved state would make it larger"),
        std::string::npos);
    EXPECT_FALSE(kept.Stored().contains("theirs"));
    kept.keeper->RecordRound("english-letters", true, 0);
    EXPECT_EQ(kept.Stored()["stats"]["english-letters"]["won"], 2);
    EXPECT_EQ(kept.notices.size(), 1U);
}

TEST(KeeperTest, ANewerDocumentIsReadButNeverWrittenOver) {
    Kept kept;
    kept.shelf.text = R"({"version":2,"settings":{"sound":false}})";
    kept.Open();
    EXPECT_FALSE(kept.keeper->Current().settings.sound);
    kept.keeper->SetSound(true);
    kept.keeper->RecordRound("english-letters", true, 0);
    EXPECT_EQ(kept.shelf.writes, 0);
    EXPECT_EQ(kept.keeper->Current().stats.at("english-letters").won, 1);
    EXPECT_EQ(kept.notices.size(), 1U);
}

TEST(KeeperTest, FailedWritesAreSaidOnceAndTheRoundsAreWrittenOnceTheyCanBe) {
    Kept kept;
    kept.Open();
    kept.shelf.writeError = "No space left on device";
    kept.keeper->RecordRound("english-letters", true, 0);
    kept.keeper->RecordRound("english-letters", true, 0);
    EXPECT_EQ(kept.notices.size(), 1U);
    EXPECT_EQ(kept.keeper->Current().stats.at("english-letters").streak, 2);
    kept.shelf.writeError.reset();
    kept.keeper->RecordRound("english-letters", false, 6);
    EXPECT_EQ(kept.Stored()["stats"]["english-letters"]["played"], 3);
    EXPECT_EQ(kept.Stored()["stats"]["english-letters"]["bestStreak"], 2);
}

TEST(KeeperTest, AnUnreadableDocumentIsLeftAlone) {
    Kept kept;
    kept.shelf.text = "{}";
    kept.shelf.readError = "Permission denied";
    kept.Open();
    kept.keeper->RecordRound("english-letters", true, 0);
    EXPECT_EQ(kept.shelf.writes, 0);
    EXPECT_TRUE(kept.shelf.setAside.empty());
    ASSERT_EQ(kept.notices.size(), 1U);
    EXPECT_NE(kept.notices[0].find("Permission denied"), std::string::npos);
}

} // namespace
} // namespace hangman::save
