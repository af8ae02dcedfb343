#include "runner/Script.hpp"

#include "engine/Clock.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace hangman::runner {

namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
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

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A finite decimal number as from_chars reads one (an optional minus, digits with an optional
// fraction, an optional exponent); not every standard library has from_chars for double.
bool ParseDecimal(std::string_view text, double& value) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        return i - start;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    if (i != text.size()) {
        return false;
    }
    const std::string copy(text);
    errno = 0;
    value = std::strtod(copy.c_str(), nullptr);
    return errno != ERANGE;
}

} // namespace

bool IsKnownKey(std::string_view key) {
    if (key.size() == 1) {
        char c = key[0];
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    return key == "Enter" || key == "Escape";
}

std::int64_t FramesFor(double seconds) {
    // A little slack keeps 0.5 s at 30 frames instead of 31 when the product rounds up.
    return static_cast<std::int64_t>(std::ceil(seconds * engine::kFramesPerSecond - 1e-9));
}

ParsedLine ParseScriptLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0].front() == '#') {
        return {};
    }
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
        if (!IsKnownKey(words[1])) {
            return Error("unknown key " + Quoted(words[1]) + " (keys are letters, digits, Enter and Escape)");
        }
        return Ok({Command::Kind::Key, std::string(words[1])});
    }
    if (verb == "frames") {
        std::int64_t frames = -1;
        if (hasOneArgument) {
            std::string_view text = words[1];
            auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), frames);
            if (status != std::errc() || end != text.data() + text.size()) {
                frames = -1;
            }
        }
        if (frames < 0 || frames > kMaxFrames) {
            return Error("frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
        }
        return Ok({Command::Kind::Frames, {}, frames});
    }
    if (verb == "wait") {
        double seconds = -1;
        if (hasOneArgument) {
            if (!ParseDecimal(words[1], seconds) || !std::isfinite(seconds)) {
                seconds = -1;
            }
        }
        const double maxSeconds = static_cast<double>(kMaxFrames) / engine::kFramesPerSecond;
        if (seconds < 0 || seconds > maxSeconds) {
            return Error("wait takes a number of seconds from 0 to " +
                         std::to_string(static_cast<int>(maxSeconds)));
        }
        return Ok({Command::Kind::Wait, {}, FramesFor(seconds), seconds});
    }
    return Error("unknown command " + Quoted(verb));
}

} // namespace hangman::runner
