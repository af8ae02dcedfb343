// SPDX-License-Identifier: MIT
#include "runner/ScriptRunner.hpp"
#include "runner/LineReader.hpp"
#include "runner/StateDump.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <nlohmann/json.hpp>

#include <cstring>
#include <deque>
#include <sstream>

namespace hangman::testing {
namespace {

using Json = nlohmann::json;

class ScriptRunner : public GameFixture {
protected:
    ScriptRunner() { forwardLog = runner::LogPrinter(out, err); }

    int Run(const std::string& script, const runner::ScriptHooks& hooks = {}) {
        std::istringstream in(script);
        return runner::RunScript(in, engine, out, err, hooks);
    }
    std::vector<Json> Lines() {
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptRunner, DumpsTheSceneAndTheRound) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    ASSERT_EQ(Run("key a\npress SubmitButton\nframes 3\ndump\n"), 0) << err.str();
    std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1U);
    const Json& dump = lines[0];
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 3.0 / 60);
    EXPECT_EQ(dump["scene"], 1);
    EXPECT_EQ(dump["round"],
              (Json{{"answer", "acid"}, {"wrongAnswer", 0}, {"gameWinner", 1}, {"gameLost", false}}));
    // The four slots of "acid" centred as a word, the first marked as found.
    EXPECT_EQ(dump["objects"]["HangmanLetter0"], (Json{{"active", true},
                                                       {"visible", true},
                                                       {"text", "A"},
                                                       {"enabled", true},
                                                       {"rect", {119.2F, 376, 28, 44}},
                                                       {"mark", "hit"}}));
    EXPECT_EQ(dump["canvas"], (Json{360, 640}));
    EXPECT_EQ(dump["objects"]["Key_a"]["pressable"], false);
    EXPECT_EQ(dump["objects"]["Key_A"]["visible"], false);
    EXPECT_FALSE(dump["objects"]["HangmanPart0"].contains("text"));
    EXPECT_EQ(dump["objects"].size(), engine.Current().Objects().size() + engine.Overlay().Objects().size());
    EXPECT_EQ(dump["ads"]["bannerRequests"], 1);
}

TEST_F(ScriptRunner, ABinaryRoundDumpsItsCodeEntryAndPrintsItsLogInPlace) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    ASSERT_EQ(Run("key 0\nkey 1\nframes 1\ndump\nkey Enter\nkey 0\ndump\n"), 0) << err.str();
    std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["round"]["word"], "01");
    EXPECT_EQ(lines[0]["round"]["count"], 2);
    EXPECT_EQ(lines[0]["round"]["input"], "01");
    EXPECT_EQ(lines[1]["round"]["word"], "0");
    EXPECT_EQ(lines[1]["objects"]["IncorrectInputLabel"]["text"],
              "<color=red>Incorrect Input Format!</color>");
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    out.str("");
    ASSERT_EQ(Run("key 0\nkey 1\nkey 0\nkey 0\nkey 0\nkey 0\nkey 1\nkey 1\nframes 1\nkey Enter\ndump\n"), 0);
    lines = Lines();
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], Json::parse(R"({"log":"C +++"})"));
    EXPECT_EQ(lines[2], Json::parse(R"({"log":"a bool while +++"})"));
    EXPECT_EQ(lines[3], Json::parse(R"({"log":"C"})"));
    EXPECT_TRUE(lines[4].contains("round"));
}

TEST_F(ScriptRunner, DumpsTextAsUtf8) {
    Open(SceneIndex::HungarianLetters, {hungarian::kKeskeny});
    ASSERT_EQ(Run("dump\n"), 0);
    EXPECT_EQ(Lines()[0]["objects"]["HintLabel"]["text"], "A vastag ellentéte.");
}

struct ScriptError {
    const char* script;
    const char* message;
};

class ScriptErrors : public ScriptRunner, public ::testing::WithParamInterface<ScriptError> {};

TEST_P(ScriptErrors, StopTheRunWithStatusTwoAndTheLineNumber) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(Run(GetParam().script), 2);
    EXPECT_EQ(err.str(), GetParam().message);
    EXPECT_TRUE(out.str().empty()) << "nothing after the bad line runs";
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ScriptErrors,
    ::testing::Values(
        ScriptError{"# start\nfly\ndump\n", "hangman: script line 2: unknown command 'fly'\n"},
        ScriptError{"press Nowhere\ndump\n",
                    "hangman: script line 1: no object named 'Nowhere' in scene 1\n"},
        ScriptError{"\npress GuessLabel\ndump\n", "hangman: script line 2: 'GuessLabel' has no button\n"},
        ScriptError{"press Key_A\ndump\n", "hangman: script line 1: 'Key_A' is not pressable now\n"},
        ScriptError{"frames ten\ndump\n",
                    "hangman: script line 1: frames takes a whole number from 0 to 1000000\n"},
        ScriptError{"key a; press Nowhere\ndump\n",
                    "hangman: script line 1: no object named 'Nowhere' in scene 1\n"},
        // Only the first line may start with a byte-order mark; elsewhere it is shown escaped, as it is
        // invisible.
        ScriptError{"# one\n\uFEFFdump\n", "hangman: script line 2: unknown command '\\xef\\xbb\\xbfdump'\n"},
        ScriptError{"\uFEFF\uFEFFdump\n", "hangman: script line 1: unknown command '\\xef\\xbb\\xbfdump'\n"},
        // A bidirectional override in a bad line is escaped, so it cannot turn the message around.
        ScriptError{"press \u202eKey_a\n",
                    "hangman: script line 1: no object named '\\xe2\\x80\\xaeKey_a' in scene 1\n"}));

TEST_F(ScriptRunner, SkipsAByteOrderMarkAtTheStartOfTheScript) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(Run("\uFEFFdump\ndump\n"), 0) << err.str();
    EXPECT_EQ(Lines().size(), 2U);
}

TEST_F(ScriptRunner, TakesLinesUpToTheLimitAndALastLineWithoutNewline) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    const std::string longest = "#" + std::string(runner::kMaxLineBytes - 1, ' ');
    EXPECT_EQ(Run(longest + "\ndump"), 0) << err.str();
    EXPECT_EQ(Lines().size(), 1U);
    out.str("");
    EXPECT_EQ(Run("dump\n" + longest + " \ndump\n"), 2);
    EXPECT_EQ(err.str(), "hangman: script line 2: line longer than 65536 bytes\n");
    EXPECT_EQ(Lines().size(), 1U) << "the lines before it ran";
}

// A script that arrives in pieces, as from a pipe, with interruptions and a failed read.
class PieceSource final : public runner::ScriptSource {
public:
    explicit PieceSource(std::deque<Chunk> pieces, std::deque<std::string> texts)
        : pieces_(std::move(pieces)), texts_(std::move(texts)) {}
    Chunk Read(char* buffer, std::size_t size) override {
        if (pieces_.empty()) {
            return {Status::End};
        }
        Chunk chunk = pieces_.front();
        pieces_.pop_front();
        if (chunk.status == Status::Data) {
            const std::string text = texts_.front();
            texts_.pop_front();
            chunk.size = std::min(size, text.size());
            std::memcpy(buffer, text.data(), chunk.size);
        }
        return chunk;
    }

private:
    std::deque<Chunk> pieces_;
    std::deque<std::string> texts_;
};

using Status = runner::ScriptSource::Status;

TEST_F(ScriptRunner, AnInterruptedReadGoesOnWithTheSameLine) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    PieceSource source({{Status::Data}, {Status::Interrupted}, {Status::Data}}, {"frames 1\ndu", "mp\n"});
    int asked = 0;
    int waits = 0;
    runner::ScriptHooks hooks;
    hooks.whileWaiting = [&] { ++waits; };
    hooks.stopStatus = [&] {
        ++asked;
        return 0;
    };
    EXPECT_EQ(runner::RunScript(source, engine, out, err, hooks), 0) << err.str();
    EXPECT_EQ(Lines().size(), 1U);
    EXPECT_EQ(waits, 1);
    EXPECT_GE(asked, 4) << "asked before each line, after the frame and after the interruption";
}

TEST_F(ScriptRunner, AReadErrorEndsTheRunWithStatusTwo) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    PieceSource source({{Status::Data}, {Status::Failed, 0, "Input/output error"}}, {"dump\n"});
    runner::ScriptHooks hooks;
    hooks.name = "round.txt";
    EXPECT_EQ(runner::RunScript(source, engine, out, err, hooks), 2);
    EXPECT_EQ(err.str(), "hangman: cannot read script 'round.txt': Input/output error\n");
    EXPECT_EQ(Lines().size(), 1U);
}

TEST_F(ScriptRunner, AStopRequestEndsLongFramesAtOnceWithItsStatus) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    runner::ScriptHooks hooks;
    hooks.stopStatus = [&] { return engine.FrameCount() >= 5 ? 143 : 0; };
    EXPECT_EQ(Run("frames 1000000\ndump\n", hooks), 143);
    EXPECT_EQ(engine.FrameCount(), 5);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunner, AKeyWithNothingToPressDoesNothing) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(Run("key a\nkey Enter\nkey a\nkey 7\ndump\n"), 0) << err.str();
    EXPECT_EQ(Lines()[0]["round"]["gameWinner"], 1);
}

TEST_F(ScriptRunner, LogLinesAreJsonInTheirPlace) {
    EXPECT_EQ(runner::LogLine("C +++"), R"({"log":"C +++"})");
    EXPECT_EQ(runner::LogLine("\"q\"\n"), R"({"log":"\"q\"\n"})");
}

} // namespace
} // namespace hangman::testing
