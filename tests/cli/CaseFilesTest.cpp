// SPDX-License-Identifier: MIT
// The real program on each case file of cases/: its "# args:" line gives the command line and
// "# env:" the changes to the environment ("NAME=value", "--unset=NAME"), words split at spaces; the
// file itself is the script on standard input. "# expect-status:" gives the exit status, and
// "# expect-stdout:", "# expect-no-stdout:" and "# expect-stderr:" lines extended regular
// expressions that must match (or not match) what comes out; braces in them are plain characters.
#include "support/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <regex.h>

namespace hangman::testing {
namespace {

struct CaseFile {
    std::string name;
    ProgramRun run;
    int status = 0;
    std::vector<std::string> stdoutPatterns;
    std::vector<std::string> stdoutAbsent;
    std::vector<std::string> stderrPatterns;
};

void PrintTo(const CaseFile& file, std::ostream* out) { *out << file.name; }

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

CaseFile Read(const std::filesystem::path& path) {
    CaseFile file;
    file.name = path.stem().string();
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    file.run.input = text.str();
    std::istringstream lines(file.run.input);
    const auto value = [](const std::string& line, const std::string& key) {
        return line.rfind(key, 0) == 0 ? std::optional<std::string>(line.substr(key.size())) : std::nullopt;
    };
    for (std::string line; std::getline(lines, line);) {
        if (auto args = value(line, "# args: ")) {
            file.run.arguments = Words(*args);
        } else if (auto env = value(line, "# env: ")) {
            for (const std::string& change : Words(*env)) {
                const std::string unset = "--unset=";
                file.run.environment.push_back(change.rfind(unset, 0) == 0 ? "-" + change.substr(unset.size())
                                                                           : change);
            }
        } else if (auto status = value(line, "# expect-status: ")) {
            file.status = std::stoi(*status);
        } else if (auto out = value(line, "# expect-stdout: ")) {
            file.stdoutPatterns.push_back(*out);
        } else if (auto absent = value(line, "# expect-no-stdout: ")) {
            file.stdoutAbsent.push_back(*absent);
        } else if (auto err = value(line, "# expect-stderr: ")) {
            file.stderrPatterns.push_back(*err);
        }
    }
    return file;
}

std::vector<CaseFile> AllCaseFiles() {
    std::vector<CaseFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(HANGMAN_CLI_CASES)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(Read(entry.path()));
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

// Braces count for themselves, as JSON needs them to, so none is a repeat count.
std::string BracesAsCharacters(const std::string& pattern) {
    std::string plain;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            plain += pattern.substr(i++, 2);
        } else if (pattern[i] == '{' || pattern[i] == '}') {
            plain += std::string("\\") + pattern[i];
        } else {
            plain += pattern[i];
        }
    }
    return plain;
}

// POSIX extended expressions, where '.' also matches a newline, so one pattern can span lines.
bool Matches(const std::string& text, const std::string& pattern) {
    regex_t compiled{};
    if (regcomp(&compiled, BracesAsCharacters(pattern).c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        ADD_FAILURE() << "not a regular expression: " << pattern;
        return false;
    }
    const bool matches = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&compiled);
    return matches;
}

class CaseFiles : public ::testing::TestWithParam<CaseFile> {};

TEST_P(CaseFiles, GiveWhatTheyExpect) {
    const CaseFile& file = GetParam();
    const ProgramResult result = RunHangman(file.run);
    ASSERT_TRUE(result.exited) << result;
    EXPECT_EQ(result.status, file.status) << result;
    for (const std::string& pattern : file.stdoutPatterns) {
        EXPECT_TRUE(Matches(result.out, pattern)) << "standard output does not match: " << pattern << "\n"
                                                  << result;
    }
    for (const std::string& pattern : file.stdoutAbsent) {
        EXPECT_FALSE(Matches(result.out, pattern)) << "standard output should not match: " << pattern << "\n"
                                                   << result;
    }
    for (const std::string& pattern : file.stderrPatterns) {
        EXPECT_TRUE(Matches(result.err, pattern)) << "standard error does not match: " << pattern << "\n"
                                                  << result;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, CaseFiles, ::testing::ValuesIn(AllCaseFiles()), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace hangman::testing
