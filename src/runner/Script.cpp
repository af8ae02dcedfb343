// SPDX-License-Identifier: MIT
#include "runner/Script.hpp"

#include "engine/Clock.hpp"
#include "runner/Numbers.hpp"
#include "runner/Printable.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hangman::runner {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A command takes at most one argument, so the words after the third are never needed.
std::vector<std::string_view> SplitWords(std::string_view line) {
    constexpr std::size_t kMostWords = 3;
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size() && words.size() < kMostWords) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

ParsedLine Error(std::string message) { return {std::nullopt, std::move(message)}; }

ParsedLine Ok(Command command) { return {std::move(command), {}}; }

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

} // namespace

std::int64_t FramesFor(double seconds) {
    // A little slack keeps 0.5 s at 30 frames instead of 31 when the product rounds up.
    return static_cast<std::int64_t>(std::ceil(seconds * engine::kFramesPerSecond - 1e-9));
}

namespace {

ParsedLine ParseCommand(std::string_view line);

// Presses and keys separated by ';', with no frame between them.
ParsedLine ParseTogether(std::string_view line) {
    Command together{Command::Kind::Together};
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(';', start), line.size());
        const std::string_view part = line.substr(start, end - start);
        if (part.find_first_not_of(" \t") == std::string_view::npos) {
            return Error("a command is missing around ';'");
        }
        ParsedLine parsed = ParseCommand(part);
        if (!parsed.command) {
            return parsed;
        }
        if (parsed.command->kind != Command::Kind::Press && parsed.command->kind != Command::Kind::Key) {
            return Error("only press and key commands share a line, separated by ';'");
        }
        together.inputs.push_back(std::move(*parsed.command));
        start = end + 1;
    }
    return Ok(std::move(together));
}

ParsedLine ParseCommand(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    const std::string_view verb = words[0];
    const bool hasOneArgument = words.size() == 2;
    if (verb == "dump") {
        if (words.size() != 1) {
            return Error("dump takes no argument");
        }
        return Ok({Command::Kind::Dump});
    }
    if (verb == "press") {
        if (!hasOneArgument) {
            return Error("press takes one object name");
        }
        return Ok({Command::Kind::Press, std::string(words[1])});
    }
    if (verb == "key") {
        if (!hasOneArgument) {
            return Error("key takes one key");
        }
        const std::optional<platform::Key> key = platform::ParseKey(words[1]);
        if (!key) {
            return Error("unknown key " + Quoted(words[1]) + " (keys are " + platform::KnownKeysText() + ")");
        }
        return Ok({.kind = Command::Kind::Key, .key = *key});
    }
    if (verb == "frames") {
        std::uint64_t frames = 0;
        if (!hasOneArgument ||
            ParseWholeNumber(words[1], static_cast<std::uint64_t>(kMaxFrames), frames) != NumberParse::Ok) {
            return Error("frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
        }
        return Ok({Command::Kind::Frames, {}, static_cast<std::int64_t>(frames)});
    }
    if (verb == "wait") {
        double seconds = 0;
        if (!hasOneArgument ||
            ParseDecimal(words[1], 0, static_cast<double>(kMaxWaitSeconds), seconds) != NumberParse::Ok) {
            return Error("wait takes a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds));
        }
        return Ok({Command::Kind::Wait, {}, FramesFor(seconds), seconds});
    }
    return Error("unknown command " + Quoted(verb));
}

} // namespace

ParsedLine ParseScriptLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t firstWord = line.find_first_not_of(" \t");
    if (firstWord == std::string_view::npos || line[firstWord] == '#') {
        return {};
    }
    // Presses and keys may share a line; any other line is one command, whatever ';' it holds.
    const std::string_view verb = line.substr(firstWord, line.find_first_of(" \t;", firstWord) - firstWord);
    const bool input = verb == "press" || verb == "key";
    return input && line.find(';') != std::string_view::npos ? ParseTogether(line) : ParseCommand(line);
}

} // namespace hangman::runner
