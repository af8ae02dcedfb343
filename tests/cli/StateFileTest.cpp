// SPDX-License-Identifier: MIT
// The real program with a state file that is damaged, hostile, out of reach, not a file, shared by two
// programs at once, or killed mid-write.
#include "scenes/MenuCaptions.hpp"
#include "session/SceneRegistry.hpp"
#include "support/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Plays short scripted games with the real program against whatever a case puts at the state
// file's path, then reads the folder back to see what was saved, set aside or left alone. The
// table-driven cases go through one body: a fresh folder, the case's preparation, a seeded winning
// round, then the checks on standard error, the last dump and the disk. The tests that kill the
// program or run two at once start it with posix_spawn instead and hand it this environment, which
// gives them the process id to kill or wait for. Each test works in a folder named after itself
// and the process id, so that test processes side by side do not meet.
extern char** environ;

namespace hangman::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The first English letter round for seed 4 draws "soap": a win without a miss.
const std::vector<std::string> kWinArguments{"--headless", "--seed", "4", "--scene", "1"};
// Each letter is a key press and a submit, and one frame runs before the dump. The letters fit the
// word that the arguments above draw, so the two have to change together: with another seed the
// round might not end in a win.
const std::string kWin = "press Key_s\npress SubmitButton\npress Key_o\npress SubmitButton\npress Key_a\n"
                         "press SubmitButton\npress Key_p\npress SubmitButton\nframes 1\ndump\n";

// A file that cannot be opened gives an empty text and no error. Json::parse then throws on it,
// unless the caller has turned exceptions off.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// a program is started on it. The text is written at its full length, NUL bytes included, and
// replaces what the file held.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Removed first, as an earlier process with the same id may have left it. Case names go in
// unchanged, so some of these paths contain spaces.
fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("hangman-state-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Takes the last dump, since a script may ask for several, and parses from there to the end of the
// output: nothing may follow it. No dump gives a null value; a broken one gives a discarded value
// where the default would be an exception.
Json LastDump(const std::string& out) {
    const std::size_t start = out.rfind("{\"frame\"");
    return start == std::string::npos ? Json() : Json::parse(out.substr(start), nullptr, false);
}

// Both functions get the path of the state, not its folder, so a case can also work on what lies
// beside the file or replace the folder itself.
struct StateCase {
    std::string name;
    // Puts whatever the case starts from in place of the state file.
    std::function<void(const fs::path& state)> prepare;
    // The pattern has to match from the first character to the last, so it carries the closing
    // newline, and literal brackets in it are escaped.
    std::string message; // a pattern for all of standard error; empty: nothing
    // What must hold of the folder after the run.
    std::function<void(const fs::path& state)> check;
};

// Shows the case by name in failure messages; the functions in it have no readable form.
void PrintTo(const StateCase& state, std::ostream* out) { *out << state.name; }

// Makes the preparation for the cases that start from a plain file. The text moves into the
// returned function, which is called long after this one has returned.
std::function<void(const fs::path&)> Holding(std::string text) {
    return [text = std::move(text)](const fs::path& state) { WriteFile(state, text); };
}

// The file parses, with the run's win counted, and the earlier document set aside as it was.
std::function<void(const fs::path&)> SetAsideAndFresh(std::string was) {
    // Compares the set-aside copy as text, since most of these documents could not be parsed. The
    // count is 1 because the new document starts from nothing and the run adds its own win.
    return [was = std::move(was)](const fs::path& state) {
        EXPECT_EQ(ReadFile(state.string() + ".bad"), was);
        EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], 1);
    };
}

// For files that are repaired or updated in place, hence no .bad copy. The number is the total
// after the run: a stored 2 that is accepted becomes 3, and a stored value that is reset leaves 1.
std::function<void(const fs::path&)> Counted(int played) {
    return [played](const fs::path& state) {
        EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], played);
        EXPECT_FALSE(fs::exists(state.string() + ".bad"));
    };
}

// Expected when the document as a whole is unusable. A document that parses but holds some
// unusable values gets a different line, which names those values, and no copy.
const std::string kSetAside = "hangman: warning: .*state.json could not be read as a saved state: kept it as "
                              ".*state.json.bad and started afresh\n";

// A piece of a stats object without its outer braces, to be joined into a larger document. Its
// counts agree with each other, so it should pass through a run untouched.
const std::string kSound = R"("english-binary":{"played":3,"won":1,"streak":1,"bestStreak":1})";

class StateFiles : public ::testing::TestWithParam<StateCase> {};

// Whatever the state was, the program has to exit with 0, play the round to a win and show the
// streak. The cases differ in what they expect on standard error and on disk.
TEST_P(StateFiles, PlayOnWithOneClearLineAndLoseNothing) {
    const StateCase& test = GetParam();
    const fs::path folder = FreshFolder(test.name);
    const fs::path state = folder / "state.json";
    test.prepare(state);
    ProgramRun run{.arguments = kWinArguments, .input = kWin};
    // Appended here because the path differs from case to case, while the seed and the scene are
    // shared.
    run.arguments.insert(run.arguments.end(), {"--state", state.string()});
    const ProgramResult result = RunHangman(run);
    ASSERT_TRUE(result.exited) << result;
    EXPECT_EQ(result.status, 0) << result;
    if (test.message.empty()) {
        EXPECT_EQ(result.err, "");
    } else {
        // In this regular expression syntax a dot does not match a line break, so .* cannot
        // swallow a second line: an extra warning fails the match.
        EXPECT_TRUE(std::regex_match(result.err, std::regex(test.message))) << result.err;
    }
    const Json dump = LastDump(result.out);
    // Holds because the english-letters counts that the cases start from are either all wins or
    // reset: 2 of 2 becomes 3 of 3, and nothing becomes 1 of 1. A new case with an earlier loss in
    // that game would fail here.
    EXPECT_EQ(dump["stats"]["english-letters"]["won"], dump["stats"]["english-letters"]["played"]) << result;
    EXPECT_EQ(dump["objects"]["StreakLabel"]["text"].get<std::string>().rfind("Streak ", 0), 0U) << result;
    // Has to come before the folder is removed, as the case looks at the files themselves.
    test.check(state);
    fs::remove_all(folder);
}

// Three outcomes are told apart. A document that cannot be used at all is moved to .bad and a new
// one begun; a document with some bad values has just those reset; and where nothing can or may be
// saved, the game plays on and the path stays as it was. For a streak of 9 in 2 rounds, the
// warning names the streak alone and played goes on from 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Hostile, StateFiles,
    ::testing::Values(
        StateCase{"none", [](const fs::path&) {}, "", Counted(1)},
        StateCase{"empty", Holding(""), kSetAside, SetAsideAndFresh("")},
        StateCase{"truncated", Holding(R"({"version":1,"stats":{"engl)"), kSetAside,
                  SetAsideAndFresh(R"({"version":1,"stats":{"engl)")},
        StateCase{"array", Holding("[1,2,3]"), kSetAside, SetAsideAndFresh("[1,2,3]")},
        StateCase{"string", Holding(R"("state")"), kSetAside, SetAsideAndFresh(R"("state")")},
        StateCase{
            "wrong types",
            Holding(
                R"({"version":1,"settings":{"sound":1,"language":["english"]},"stats":{"english-letters":"x"}})"),
            "hangman: warning: .*state.json: reset what could not be used: settings.sound, settings.language, "
            "stats.english-letters\n",
            Counted(1)},
        StateCase{"negative and huge counts",
                  Holding(R"({"version":1,"stats":{"english-letters":{"played":-4,"won":99999999999}}})"),
                  "hangman: warning: .*: reset what could not be used: stats.english-letters.played, "
                  "stats.english-letters.won\n",
                  Counted(1)},
        StateCase{
            "a streak larger than played",
            Holding(
                R"({"version":1,"stats":{"english-letters":{"played":2,"won":2,"streak":9,"bestStreak":9}}})"),
            "hangman: warning: .*: reset what could not be used: stats.english-letters.streak\n", Counted(3)},
        StateCase{"unknown keys are kept",
                  Holding(R"({"version":1,"theme":"dark","stats":{)" + kSound +
                          R"(,"klingon-letters":{"played":2}}})"),
                  "",
                  [](const fs::path& state) {
                      // Saving writes a whole document, so what the game does not know has to be
                      // carried through. english-binary stays at 3 because the run plays
                      // english-letters, which has no entry at first and ends with 1.
                      const Json stored = Json::parse(ReadFile(state));
                      EXPECT_EQ(stored["theme"], "dark");
                      EXPECT_EQ(stored["stats"]["klingon-letters"]["played"], 2);
                      EXPECT_EQ(stored["stats"]["english-binary"]["played"], 3);
                      EXPECT_EQ(stored["stats"]["english-letters"]["played"], 1);
                  }},
        StateCase{
            "a newer version is not written over",
            Holding(
                R"({"version":7,"stats":{"english-letters":{"played":5,"won":5,"streak":5,"bestStreak":5}}})"),
            "hangman: warning: .*state.json was saved by a newer version of the game: read what this one "
            "understands, and playing on without saving over it\n",
            [](const fs::path& state) {
                // Compared as text and not as JSON, so that writing the same contents back in
                // another layout would show as well.
                EXPECT_EQ(
                    ReadFile(state),
                    R"({"version":7,"stats":{"english-letters":{"played":5,"won":5,"streak":5,"bestStreak":5}}})");
            }},
        StateCase{
            "a folder in its place", [](const fs::path& state) { fs::create_directory(state); },
            "hangman: warning: cannot read .*state.json \\(it is a folder\\): playing on without keeping "
            "settings or statistics\n",
            [](const fs::path& state) {
                // A folder is not set aside as a damaged file would be: it keeps its place and its
                // name.
                EXPECT_TRUE(fs::is_directory(state));
                EXPECT_FALSE(fs::exists(state.string() + ".bad"));
            }},
        // A link is followed: its target is read and replaced, in its own folder, and the link stays.
        StateCase{
            "a link to a file elsewhere",
            [](const fs::path& state) {
                // The target lies in another folder than the link, so a replacement written beside
                // the link can be told from one written beside the target.
                fs::create_directories(state.parent_path() / "elsewhere");
                WriteFile(
                    state.parent_path() / "elsewhere" / "kept.json",
                    R"({"version":1,"stats":{"english-letters":{"played":2,"won":2,"streak":2,"bestStreak":2}}})");
                // A relative link is resolved from the folder that holds the link, not from the
                // program's working directory.
                fs::create_symlink("elsewhere/kept.json", state);
            },
            "",
            [](const fs::path& state) {
                EXPECT_TRUE(fs::is_symlink(state));
                const fs::path target = state.parent_path() / "elsewhere" / "kept.json";
                // The stored 2 plus this run's win. The old counts had to be read through the link
                // for this to be 3 and not 1.
                EXPECT_EQ(Json::parse(ReadFile(target))["stats"]["english-letters"]["played"], 3);
                EXPECT_EQ(Json::parse(ReadFile(target))["stats"]["english-letters"]["streak"], 3);
                // The two entries are the link and the folder elsewhere. A temporary file or a
                // .bad copy left here would make it three.
                EXPECT_EQ(
                    std::distance(fs::directory_iterator(state.parent_path()), fs::directory_iterator()), 2)
                    << "nothing beside the link";
            }},
        StateCase{"a link to a file not made yet",
                  [](const fs::path& state) {
                      // The folder exists but the file in it does not, so the link dangles.
                      // Reading finds nothing, and saving has to create the target and not put a
                      // plain file where the link is.
                      fs::create_directories(state.parent_path() / "elsewhere");
                      fs::create_symlink("elsewhere/new.json", state);
                  },
                  "",
                  [](const fs::path& state) {
                      EXPECT_TRUE(fs::is_symlink(state));
                      EXPECT_EQ(Json::parse(ReadFile(state.parent_path() / "elsewhere" /
                                                     "new.json"))["stats"]["english-letters"]["played"],
                                1);
                  }},
        StateCase{
            "larger than any state", Holding(std::string(3 << 20, ' ') + "{}"),
            "hangman: warning: .*state.json could not be read as a saved state \\(it is larger than 1 MiB\\): "
            "kept it as .*state.json.bad and started afresh\n",
            [](const fs::path& state) {
                // 3 << 20 is 3,145,728 spaces, and the braces add 2 bytes. The copy has to be that
                // long, so it is the whole file and not the part below the limit. Spaces before {}
                // are valid JSON, so the size is the one reason to refuse it.
                EXPECT_EQ(fs::file_size(state.string() + ".bad"), (3U << 20U) + 2);
                EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], 1);
            }},
        // Valid JSON that a double or UTF-8 cannot hold, in a key the game does not know: kept.
        StateCase{"a lone surrogate and a number beyond a double",
                  Holding(R"({"version":1,"theirs":["\ud800",1e400]})"), "",
                  [](const fs::path& state) {
                      // The bytes EF BF BD are U+FFFD in UTF-8, which stands in for the lone
                      // surrogate. 1e400 is above the largest double, about 1.8e308, and has to
                      // come back as it was spelled. The check searches the text because parsing
                      // the file here would overflow on that number.
                      EXPECT_NE(ReadFile(state).find("\n  \"theirs\": [\"\xEF\xBF\xBD\",1e400],\n"),
                                std::string::npos)
                          << ReadFile(state);
                  }},
        StateCase{"a NUL and more after the document", Holding(std::string(R"({"version":1})") + '\0' + "{}"),
                  kSetAside, SetAsideAndFresh(std::string(R"({"version":1})") + '\0' + "{}")},
        // What a write killed before its rename left is removed; files of other names are not.
        StateCase{"the leftovers of a killed write",
                  [](const fs::path& state) {
                      // The state itself is sound, so whatever happens to the files beside it
                      // comes from the clean-up and not from a repair.
                      WriteFile(state, R"({"version":1})");
                      // Only the first name has exactly six letters and digits after "saving-".
                      // The second has five letters there, the third lacks the word altogether,
                      // and the fourth goes on with an ending of its own.
                      for (const char* name : {"state.json.saving-Ab12Cd", "state.json.saving-notes",
                                               "state.json.backup", "state.json.saving-Ab12Cd.txt"}) {
                          WriteFile(state.parent_path() / name, "mine");
                      }
                  },
                  "",
                  [](const fs::path& state) {
                      EXPECT_FALSE(fs::exists(state.parent_path() / "state.json.saving-Ab12Cd"));
                      for (const char* name :
                           {"state.json.saving-notes", "state.json.backup", "state.json.saving-Ab12Cd.txt"}) {
                          // The contents are compared too, so a file that was removed and made
                          // again under the same name would not pass.
                          EXPECT_EQ(ReadFile(state.parent_path() / name), "mine") << name;
                      }
                      EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], 1);
                  }},
        StateCase{
            "a file where its folder should be",
            [](const fs::path& state) {
                // The test's folder gives way to a plain file of the same name, so the path of the
                // state leads through something that is not a folder and the system answers
                // ENOTDIR. The remove_all at the end of the test deletes a plain file just as
                // well.
                fs::remove_all(state.parent_path());
                WriteFile(state.parent_path(), "not a folder");
            },
            "hangman: warning: cannot read .*state.json \\(Not a directory\\): playing on without keeping "
            "settings or statistics\n",
            [](const fs::path& state) { EXPECT_EQ(ReadFile(state.parent_path()), "not a folder"); }}),
    [](const ::testing::TestParamInfo<StateCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so the spaces
        // become underscores. Two case names must not become equal that way, as names in a suite
        // have to be unique.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(StateFileTest, AStateFolderMadeOnTheWay) {
    const fs::path folder = FreshFolder("nested");
    // Neither a nor b exists yet: the program has to make both before it can save.
    const fs::path state = folder / "a" / "b" / "state.json";
    ProgramRun run{.arguments = kWinArguments, .input = kWin};
    run.arguments.insert(run.arguments.end(), {"--state", state.string()});
    const ProgramResult result = RunHangman(run);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["won"], 1);
    fs::remove_all(folder);
}

// The card's motion button steps through the choices; each press is kept at once, and the caption
// and the next run's card say the choice that was kept.
TEST(StateFileTest, TheMotionButtonKeepsEachChoice) {
    // The choices form a ring of three, starting from the default: system, off, on, and system
    // again after the third press.
    struct Step {
        int presses;
        std::string stored;
        std::string caption;
    };
    // The captions join every language's words for them, a line each.
    const scenes::MenuCaptions captions =
        scenes::CaptionsOf(scenes::LanguagesOf(session::GameSceneRegistry()));
    // The stored value and the caption look swapped but agree. The setting is about reduced motion
    // and the caption about motion, so "off" goes with motionOn and "on" with motionOff.
    const std::vector<Step> steps{{0, "system", platform::ToUtf8(captions.motionSystem)},
                                  {1, "off", platform::ToUtf8(captions.motionOn)},
                                  {2, "on", platform::ToUtf8(captions.motionOff)},
                                  {3, "system", platform::ToUtf8(captions.motionSystem)}};
    // The expected captions come from the game's own functions, so this ties one of them to a
    // fixed text. 26 is the length of that text, and the caption's further lines are left out of
    // the comparison.
    ASSERT_EQ(steps.front().caption.substr(0, 26), "Motion: as the system says");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.presses);
        // A new folder for each step, so that the presses count from the default and not from what
        // the step before saved.
        const fs::path folder = FreshFolder("motion");
        const fs::path state = folder / "state.json";
        std::string script = "press StatsButton\n";
        for (int i = 0; i < step.presses; ++i) {
            script += "press StatsMotionButton\n";
        }
        ProgramRun run{.arguments = {"--headless", "--state", state.string()}, .input = script + "dump\n"};
        const ProgramResult result = RunHangman(run);
        ASSERT_EQ(result.status, 0) << result;
        const Json dump = LastDump(result.out);
        EXPECT_EQ(dump["settings"]["reducedMotion"], step.stored);
        EXPECT_EQ(dump["objects"]["StatsMotionButton"]["text"], step.caption);
        // Without a press nothing has been changed, so neither a saved choice nor an announcement
        // is expected.
        if (step.presses > 0) {
            // The announcement is derived from the caption by turning each colon with its space,
            // and each line break, into a comma and a space: "Motion: as the system says" becomes
            // "Motion, as the system says".
            EXPECT_EQ(Json::parse(ReadFile(state))["settings"]["reducedMotion"], step.stored);
            // Each language's caption, without the colon that parts its words on screen.
            EXPECT_EQ(dump["announcement"]["text"],
                      std::regex_replace(std::regex_replace(step.caption, std::regex(": "), ", "),
                                         std::regex("\n"), ", "));
        }
        // A second program on the same file that opens the card and changes nothing, so the
        // caption it shows comes from what the first one saved.
        ProgramRun again{.arguments = {"--headless", "--state", state.string()},
                         .input = "press StatsButton\ndump\n"};
        EXPECT_EQ(LastDump(RunHangman(again).out)["objects"]["StatsMotionButton"]["text"], step.caption);
        fs::remove_all(folder);
    }
}

// Many rounds and sound switches, each of them a write: every letter and capital until the round ends,
// whatever the word.
std::string LongRun(int rounds) {
    // For each letter the round types the small one and then the capital, each followed by Enter.
    // The sum c - 'a' + 'A' is an int, and the cast turns it back into a character: 'c' gives 'C'.
    std::string round;
    for (char c = 'a'; c <= 'z'; ++c) {
        round += std::string("key ") + c + "\nkey Enter\nkey " + static_cast<char>(c - 'a' + 'A') +
                 "\nkey Enter\n";
    }
    // One pass has to finish exactly one round, as the test with two programs expects the number
    // of passes as its count. The frame runs before the button for the next round is pressed.
    round += "frames 1\npress ResultNewRoundButton\npress SoundButton\n";
    std::string script;
    for (int i = 0; i < rounds; ++i) {
        script += round;
    }
    return script;
}

// Starts the program on the script and kills it after the delay; whether it had ended by then.
bool KillAfter(const fs::path& script, const fs::path& state, std::chrono::microseconds delay) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The script is opened straight onto descriptor 0, so the parent has nothing to feed while it
    // sleeps and no pipe to clean up after the kill.
    posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
    // Thrown away, as the file on disk is what counts here. An unread pipe could fill up and stall
    // the program before it saves.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A variable of its own, because argv keeps a bare pointer into it that has to stay valid
    // until the program is started.
    const std::string statePath = state.string();
    std::vector<const char*> argv{
        HANGMAN_BINARY, "--headless",      "--seed", "5", "--scene", "1", "--ad-fill", "0",
        "--state",      statePath.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself. The const_cast suits its signature, which takes
    // pointers to non-const characters.
    const int spawned =
        posix_spawn(&child, HANGMAN_BINARY, &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start the program: " << spawned;
        // There is no child to kill or wait for. Returning true keeps the failed start out of the
        // caller's count of runs killed midway.
        return true;
    }
    // The time counts from the start of the process, so a short delay can hit the program while it
    // is still loading, before any write.
    usleep(static_cast<useconds_t>(delay.count()));
    // SIGKILL cannot be caught, so the program gets no chance to finish a write or tidy up. If it
    // has already ended, its id stays reserved until the waitpid below, and the signal cannot
    // reach another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // True if the program came to its own end before the signal, false if the signal ended it.
    return WIFEXITED(status);
}

// The temporary files a write leaves beside the state when it is killed before its rename.
std::vector<fs::path> Leftovers(const fs::path& state) {
    // Matches by prefix alone, so the state itself and the script in the same folder are not
    // counted.
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(state.parent_path())) {
        if (entry.path().filename().string().rfind("state.json.saving-", 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// 300 runs killed at random moments, in shards that ctest runs side by side, each in its own folder.
class KilledRuns : public ::testing::TestWithParam<int> {};

// The runs share one state file, each starting from what the killed one before it left. After each
// kill the file has to parse and its count must not have dropped; together these say that a write
// replaces the file as a whole or not at all.
TEST_P(KilledRuns, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    constexpr int kRuns = 50;
    const fs::path folder = FreshFolder("kill-" + std::to_string(GetParam()));
    const fs::path script = folder / "rounds.txt";
    const fs::path state = folder / "state.json";
    WriteFile(script, LongRun(400)); // longer than the latest kill
    // A fixed seed for each shard, 19 to 24, gives a shard the same delays each time it is run
    // with the same library, and the shards different ones.
    std::mt19937 random(19 + static_cast<unsigned>(GetParam()));
    // Microseconds, so a kill comes up to 40 ms after the start.
    std::uniform_int_distribution<int> delay(0, 40'000);
    // The count last read from the file, and the floor for the next one.
    std::int64_t played = 0;
    int killedMidRun = 0;
    for (int run = 0; run < kRuns; ++run) {
        killedMidRun += KillAfter(script, state, std::chrono::microseconds(delay(random))) ? 0 : 1;
        // A missing file is fine as long as no count has been read from one, since the first kills
        // can come before the first save. After that it would mean a lost state.
        if (!fs::exists(state)) {
            ASSERT_EQ(played, 0) << "the state is gone after run " << run;
            continue;
        }
        // Parsed without exceptions, so that a torn file reaches the assertion below and is
        // printed there.
        const Json stored = Json::parse(ReadFile(state), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << "a torn state after run " << run << ":\n" << ReadFile(state);
        const std::int64_t now = stored["stats"]["english-letters"]["played"].get<std::int64_t>();
        // Equal is allowed: a run killed before it finishes a round adds nothing.
        ASSERT_GE(now, played) << "the counts went back after run " << run;
        played = now;
    }
    // This and the next check guard the test itself. If no run had saved anything, or most had
    // ended before their kill, the loop would pass without having tried a kill during a write. 50
    // / 3 is 16 in whole numbers, so at least 17 runs must have been cut short.
    EXPECT_GT(played, 0);
    EXPECT_GT(killedMidRun, kRuns / 3) << "too few runs were killed before they ended";
    // A .bad file would remain from any run that found the state unreadable, even if a later run
    // had then written a good one.
    EXPECT_FALSE(fs::exists(state.string() + ".bad"));
    // A run to its end leaves nothing of the killed writes behind.
    ProgramRun whole{.arguments = kWinArguments, .input = kWin};
    whole.arguments.insert(whole.arguments.end(), {"--state", state.string()});
    EXPECT_EQ(RunHangman(whole).status, 0);
    EXPECT_EQ(Leftovers(state), std::vector<fs::path>{});
    // The last count read after a kill plus the one win of this run, so the clean-up has not cost
    // a saved round.
    EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], played + 1);
    fs::remove_all(folder);
}

// The end of Range is left out: shards 0 to 5, six times 50 runs.
INSTANTIATE_TEST_SUITE_P(Shards, KilledRuns, ::testing::Range(0, 6));

// A device, a FIFO or a socket at the state's path: one clear line, the game plays, nothing waits on
// it, and it is left exactly as it was, with nothing beside it. The device is made in a folder of the
// test's own, never the machine's /dev/null.
struct SpecialFile {
    // The name labels the case and its folder, while the last field is the wording expected in the
    // warning.
    std::string name;
    std::function<int(const fs::path&)> make; // 0, or the errno of a failure
    std::string what;
};

// Shows the case by name when it fails.
void PrintTo(const SpecialFile& file, std::ostream* out) { *out << file.name; }

class SpecialFiles : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(SpecialFiles, AreLeftAsTheyAreAndNothingWaitsOnThem) {
    const SpecialFile& special = GetParam();
    const fs::path folder = FreshFolder(special.name);
    const fs::path state = folder / "state.json";
    if (const int error = special.make(state); error != 0) {
        // Making a device node takes a privilege that an ordinary user lacks, and the system then
        // answers EPERM. That says nothing about the program, so the case is skipped; any other
        // error fails it.
        if (error == EPERM) {
            GTEST_SKIP() << "cannot make a " << special.name << " here: " << std::strerror(error);
        }
        FAIL() << std::strerror(error);
    }
    // lstat looks at the path itself and does not follow links, so a link put in its place would
    // not pass for the original.
    struct stat before {};
    ASSERT_EQ(lstat(state.c_str(), &before), 0);
    // Opening a FIFO that has no writer blocks by default, so a program that simply opened the
    // path would hang. The timeout bounds that wait.
    ProgramRun run{.arguments = kWinArguments, .input = kWin, .timeout = std::chrono::milliseconds(20'000)};
    run.arguments.insert(run.arguments.end(), {"--state", state.string()});
    const ProgramResult result = RunHangman(run);
    ASSERT_TRUE(result.exited) << result;
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_TRUE(std::regex_match(
        result.err, std::regex("hangman: warning: cannot read .*state.json \\(it is a " + special.what +
                               ", not a file\\): playing on without keeping "
                               "settings or statistics\n")))
        << result.err;
    // Nothing could be saved, so this win is known from the dump alone.
    EXPECT_EQ(LastDump(result.out)["stats"]["english-letters"]["won"], 1) << "counted in memory";
    struct stat after {};
    ASSERT_EQ(lstat(state.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode means that the file was not deleted and made again. The mode covers its type
    // and permissions, and st_rdev the device numbers of a node.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    // The one entry is the special file itself; a temporary file or a .bad copy would be a second.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing beside it";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheStatePath, SpecialFiles,
    ::testing::Values(
        // The numbers of /dev/null, on a node of the test's own.
        SpecialFile{"character device",
                    [](const fs::path& at) {
                        // errno is read only when the call has failed, so success gives a plain 0
                        // whatever errno held before.
                        return mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? 0 : errno;
                    },
                    "character device"},
        SpecialFile{"FIFO", [](const fs::path& at) { return mkfifo(at.c_str(), 0600) == 0 ? 0 : errno; },
                    "FIFO"},
        SpecialFile{"socket",
                    [](const fs::path& at) {
                        // Binding a Unix domain socket creates the file at the path, and closing
                        // the descriptor does not remove it. What stays is a socket file that
                        // nobody listens on.
                        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        // The address starts out zeroed and the copy stops one byte short of the
                        // array, so the path ends in a NUL. The path has to fit in that small
                        // array, which has 108 bytes on Linux.
                        std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
                        const int bound =
                            bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                        // Saved before close, which may change errno.
                        const int error = bound == 0 ? 0 : errno;
                        close(fd);
                        return error;
                    },
                    "socket"}),
    [](const ::testing::TestParamInfo<SpecialFile>& info) {
        // The same change as for the state cases: "character device" becomes character_device.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Starts the program on a script file with the state, its output to a file; its process id.
pid_t Start(const fs::path& script, const fs::path& state, const std::string& seed, const fs::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
    // Output goes to a file and not a pipe, so neither program can stall while the test waits for
    // the other one.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added. Descriptor 1 has to be the output file by now,
    // so that warnings land in that file as well.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string statePath = state.string();
    std::vector<const char*> argv{HANGMAN_BINARY, "--headless", "--seed",  seed.c_str(),      "--scene", "1",
                                  "--ad-fill",    "0",          "--state", statePath.c_str(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, HANGMAN_BINARY, &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed start is recorded here without ending the caller's test, since this is an EXPECT in
    // a function that returns a value; the result is then -1 in place of a process id.
    EXPECT_EQ(spawned, 0) << "cannot start the program";
    return spawned == 0 ? child : -1;
}

// Two programs playing on one state file at the same time: every round of both is kept, with no word.
TEST(StateFileTest, TwoProgramsPlayingAtOnceOnOneFileKeepEveryRound) {
    // Enough rounds for the two runs to overlap and for their saves to fall between one another
    // many times.
    constexpr int kRounds = 200;
    const fs::path folder = FreshFolder("two");
    const fs::path script = folder / "rounds.txt";
    const fs::path state = folder / "state.json";
    WriteFile(script, LongRun(kRounds));
    // Both are started before either is waited for. They share the script and the state but have
    // seeds and output files of their own.
    const pid_t first = Start(script, state, "5", folder / "first.out");
    const pid_t second = Start(script, state, "6", folder / "second.out");
    for (const pid_t child : {first, second}) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* output : {"first.out", "second.out"}) {
        // Standard error goes into the same file, so a warning about the shared state would be
        // found here.
        EXPECT_EQ(ReadFile(folder / output).find("warning"), std::string::npos) << ReadFile(folder / output);
    }
    const Json stored = Json::parse(ReadFile(state));
    // 200 rounds from each, 400 together. A program that saved its own totals over the other's
    // would leave fewer, so each save has to add to what the file holds at that moment.
    EXPECT_EQ(stored["stats"]["english-letters"]["played"], 2 * kRounds);
    fs::remove_all(folder);
}

// The last letter and the sixth miss in one frame, with the state kept: the card, the streak line and
// the file all say the win that came first.
TEST(StateFileTest, AWinAndASixthMissInOneFrameAreKeptAsTheCardSaysThem) {
    const fs::path folder = FreshFolder("same-frame");
    const fs::path state = folder / "state.json";
    // "soap": five misses, then s, o and a, then p and a sixth miss together.
    std::string script;
    // b, c, d, e and f are not in "soap", which makes five misses, one short of losing. s, o and a
    // then leave p as the one letter open.
    for (const char letter : std::string("bcdef") + "soa") {
        script += std::string("press Key_") + letter + "\npress SubmitButton\n";
    }
    // The frame lets the earlier presses take effect first. The semicolons keep the next four
    // commands on one line, so p, which completes the word, and z, which would be the sixth miss,
    // arrive in the same frame in that order.
    script += "frames 1\npress Key_p; press SubmitButton; press Key_z; press SubmitButton\ndump\n";
    ProgramRun run{.arguments = kWinArguments, .input = script};
    run.arguments.insert(run.arguments.end(), {"--state", state.string()});
    const ProgramResult result = RunHangman(run);
    ASSERT_EQ(result.status, 0) << result;
    const Json dump = LastDump(result.out);
    EXPECT_EQ(dump["objects"]["ResultLabel"]["text"], "Clever!\n You win!");
    EXPECT_EQ(dump["objects"]["StreakLabel"]["text"], "Streak 1 \u00B7 best 1");
    // Still five: the z came after the win and is not counted.
    EXPECT_EQ(dump["round"]["wrongAnswer"], 5);
    const Json stored = Json::parse(ReadFile(state));
    EXPECT_EQ(stored["stats"]["english-letters"]["played"], 1);
    EXPECT_EQ(stored["stats"]["english-letters"]["won"], 1);
    // The list is indexed by the number of misses, so a win with five of them is counted at index
    // 5.
    EXPECT_EQ(stored["stats"]["english-letters"]["winsByMisses"][5], 1);
    fs::remove_all(folder);
}

// A valid document of 100 nested arrays in a key the game does not know: written back at its own size
// and read again by the next run, which saves again.
TEST(StateFileTest, ADeeplyNestedDocumentIsWrittenBackAsItCameAndReadAgain) {
    const fs::path folder = FreshFolder("deep");
    const fs::path state = folder / "state.json";
    // Builds 50 entries, each a number inside 100 pairs of brackets. The numbers differ, and a
    // comma goes before each entry but the first.
    std::string deep;
    for (int i = 0; i < 50; ++i) {
        deep += (i == 0 ? "" : ",") + std::string(100, '[') + std::to_string(i) + std::string(100, ']');
    }
    WriteFile(state, R"({"version":1,"theirs":[)" + deep + "]}");
    // What the game's own sections take, written afresh.
    const fs::path fresh = folder / "fresh.json";
    // Plays the same round on a path without a file, so the size of the result is what the game's
    // own sections take.
    ProgramRun first{.arguments = kWinArguments, .input = kWin};
    first.arguments.insert(first.arguments.end(), {"--state", fresh.string()});
    ASSERT_EQ(RunHangman(first).status, 0);
    // The most the file may take: the document as it came plus the game's sections. Indenting each
    // level by two spaces would break this at once: for one entry, 100 opening brackets on lines
    // of their own would need about 2 + 4 + ... + 200 = 10,100 spaces.
    const std::uintmax_t most = fs::file_size(state) + fs::file_size(fresh);
    // The second run reads what the first one wrote. The limit is the same for both, so the
    // document may not grow from one save to the next.
    for (int run = 1; run <= 2; ++run) {
        ProgramRun win{.arguments = kWinArguments, .input = kWin};
        win.arguments.insert(win.arguments.end(), {"--state", state.string()});
        const ProgramResult result = RunHangman(win);
        ASSERT_EQ(result.status, 0) << result;
        EXPECT_EQ(result.err, "");
        EXPECT_LE(fs::file_size(state), most) << "run " << run;
        // 1 after the first run and 2 after the second, so the file written in between was read as
        // a valid state and not started afresh.
        EXPECT_EQ(Json::parse(ReadFile(state))["stats"]["english-letters"]["played"], run);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace hangman::testing
