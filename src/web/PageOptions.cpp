// SPDX-License-Identifier: MIT
#include "web/PageOptions.hpp"

#include "runner/Numbers.hpp"
#include "runner/Printable.hpp"
#include "session/OptionRanges.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <string_view>

namespace hangman::web {

namespace {

// The notice names at most this many ignored parameters, then says how many more there were.
constexpr std::size_t kMostProblems = 8;

// Outside input as the notice shows it: control and bidirectional characters escaped as the window's
// messages escape them, and cut at 40 bytes.
std::string Shown(const std::string& value) {
    constexpr std::size_t kLongest = 40;
    return "'" + runner::Printable(value, kLongest) + "'";
}

// As a stream prints it ("0", "0.5", "60"), without pulling the streams into the page's module.
std::string Shown(double number) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", number);
    return text.data();
}

void ReadDecimal(const QueryParameter& parameter, session::DecimalRange range, const char* what, double& into,
                 std::vector<std::string>& problems) {
    if (runner::ParseDecimal(parameter.value, range.min, range.max, into) != runner::NumberParse::Ok) {
        problems.push_back(parameter.name + "=" + Shown(parameter.value) + " is not " + what + " from " +
                           Shown(range.min) + " to " + Shown(range.max) + "; using the default");
    }
}

constexpr std::array<std::string_view, 6> kNames{"seed",       "scene",   "mute",
                                                 "ad-latency", "ad-fill", "ad-duration"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The parameters that count: the last of each known name. Unknown names and the earlier values of a
// repeated one are named in the problems.
std::vector<QueryParameter> Counted(const std::vector<QueryParameter>& parameters,
                                    std::vector<std::string>& problems) {
    // How often each known name is given, and where it is given last.
    std::map<std::string_view, std::pair<std::size_t, std::size_t>> known;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (std::find(kNames.begin(), kNames.end(), parameters[i].name) != kNames.end()) {
            auto& [times, last] = known[parameters[i].name];
            ++times;
            last = i;
        }
    }
    std::vector<QueryParameter> counted;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const QueryParameter& parameter = parameters[i];
        if (parameter.name.empty() && parameter.value.empty()) {
            continue; // a stray '&'
        }
        const auto name = known.find(parameter.name);
        if (name == known.end()) {
            std::string problem = Shown(parameter.name) + " is not a setting of the game; ignored";
            const std::string lower = Lower(parameter.name);
            if (std::find(kNames.begin(), kNames.end(), lower) != kNames.end()) {
                problem += " (did you mean " + lower + "?)";
            }
            problems.push_back(problem);
            continue;
        }
        const auto [times, last] = name->second;
        if (last != i) {
            continue;
        }
        if (times > 1) {
            problems.push_back(parameter.name + " is given " + std::to_string(times) + " times; the last, " +
                               parameter.name + "=" + Shown(parameter.value) + ", is the one read");
        }
        counted.push_back(parameter);
    }
    return counted;
}

} // namespace

ParsedPageOptions ParsePageOptions(const std::vector<QueryParameter>& given) {
    ParsedPageOptions parsed;
    PageOptions& options = parsed.options;
    std::vector<std::string>& problems = parsed.problems;
    for (const QueryParameter& parameter : Counted(given, problems)) {
        const std::string& name = parameter.name;
        const std::string& value = parameter.value;
        if (name == "seed") {
            constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
            std::uint64_t seed = 0;
            if (runner::ParseWholeNumber(value, kLargest, seed) == runner::NumberParse::Ok) {
                options.seed = seed;
            } else {
                options.seed.reset();
                problems.push_back("seed=" + Shown(value) + " is not a whole number from 0 to " +
                                   std::to_string(kLargest) + "; drawing words at random");
            }
        } else if (name == "scene") {
            const session::WholeRange range = session::SceneRange();
            std::uint64_t scene = 0;
            if (runner::ParseWholeNumber(value, range.max, scene) == runner::NumberParse::Ok &&
                scene >= range.min) {
                options.scene = static_cast<int>(scene);
            } else {
                options.scene = static_cast<int>(range.min);
                problems.push_back("scene=" + Shown(value) + " is not a scene from " +
                                   std::to_string(range.min) + " to " + std::to_string(range.max) +
                                   "; opening the menu");
            }
        } else if (name == "mute") {
            if (value.empty() || value == "1" || value == "true") {
                options.muted = true;
            } else if (value == "0" || value == "false") {
                options.muted = false;
            } else {
                problems.push_back("mute=" + Shown(value) + " is not 1, 0, true or false; the sound is on");
                options.muted = false;
            }
        } else if (name == "ad-latency") {
            options.ads.latency = houseads::Settings{}.latency;
            ReadDecimal(parameter, session::kAdLatencyRange, "a number of seconds", options.ads.latency,
                        problems);
        } else if (name == "ad-fill") {
            options.ads.fill = houseads::Settings{}.fill;
            ReadDecimal(parameter, session::kAdFillRange, "a share", options.ads.fill, problems);
        } else if (name == "ad-duration") {
            options.ads.rewardedDuration = houseads::Settings{}.rewardedDuration;
            ReadDecimal(parameter, session::kAdDurationRange, "a number of seconds",
                        options.ads.rewardedDuration, problems);
        }
    }
    if (problems.size() > kMostProblems) {
        const std::size_t more = problems.size() - (kMostProblems - 1);
        problems.resize(kMostProblems - 1);
        problems.push_back("and " + std::to_string(more) + " more not listed here");
    }
    return parsed;
}

} // namespace hangman::web
