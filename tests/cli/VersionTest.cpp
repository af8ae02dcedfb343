// SPDX-License-Identifier: MIT
// What the program says of itself: its version and build for a bug report, and a help that lists only
// the options a player has, with where to report problems.
#include "support/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hangman::testing {
namespace {

TEST(Version, NamesTheProgramItsVersionAndItsBuild) {
    const ProgramResult buildId = RunHangman({.arguments = {"--build-id"}});
    ASSERT_EQ(buildId.status, 0) << buildId;
    const ProgramResult version = RunHangman({.arguments = {"--version"}});
    ASSERT_TRUE(version.exited) << version;
    EXPECT_EQ(version.status, 0) << version;
    EXPECT_EQ(version.out, "hangman " HANGMAN_VERSION "\nbuild " + buildId.out);
    EXPECT_EQ(version.err, "");
}

TEST(Help, ListsNoBuildOptionAndSaysWhereToReportProblems) {
    const ProgramResult help = RunHangman({.arguments = {"--help"}});
    ASSERT_EQ(help.status, 0) << help;
    for (const char* hidden : {"--write-icon", "--build-id"}) {
        EXPECT_EQ(help.out.find(hidden), std::string::npos) << hidden << " in\n" << help.out;
    }
    EXPECT_NE(help.out.find("--headless Excludes: --screenshot --font --reduced-motion --speak\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("\nReport problems at https://"), std::string::npos) << help.out;
}

} // namespace
} // namespace hangman::testing
