// SPDX-License-Identifier: MIT
#include "web/PageOptions.hpp"

#include "runner/Numbers.hpp"
#include "runner/Printable.hpp"
#include "session/AdProviderChoice.hpp"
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

// Reads the ad provider's setting of the parameter's name; a bad value keeps its default.
void ReadAdSetting(const QueryParameter& parameter, adprovider::AdSettings& settings,
                   std::vector<std::string>& problems) {
    for (adprovider::AdSetting& setting : settings) {
        if (setting.name != parameter.name) {
            continue;
        }
        double value = 0;
        if (runner::ParseDecimal(parameter.value, setting.min, setting.max, value) ==
            runner::NumberParse::Ok) {
            setting.value = value;
        } else {
            problems.push_back(parameter.name + "=" + Shown(parameter.value) + " is not " + setting.kind +
                               " from " + Shown(setting.min) + " to " + Shown(setting.max) +
                               "; using the default");
        }
        return;
    }
}

constexpr std::array<std::string_view, 3> kNames{"seed", "scene", "mute"};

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
                                    const std::vector<std::string_view>& names,
                                    std::vector<std::string>& problems) {
    // How often each known name is given, and where it is given last.
    std::map<std::string_view, std::pair<std::size_t, std::size_t>> known;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (std::find(names.begin(), names.end(), parameters[i].name) != names.end()) {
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
            if (std::find(names.begin(), names.end(), lower) != names.end()) {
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
    options.ads = session::AdProviderSettings();
    std::vector<std::string_view> names(kNames.begin(), kNames.end());
    for (const adprovider::AdSetting& setting : options.ads) {
        names.push_back(setting.name);
    }
    for (const QueryParameter& parameter : Counted(given, names, problems)) {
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
        } else {
            ReadAdSetting(parameter, options.ads, problems);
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
