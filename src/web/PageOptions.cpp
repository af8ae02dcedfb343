#include "web/PageOptions.hpp"

#include "runner/Numbers.hpp"
#include "scenes/OptionRanges.hpp"

#include <array>
#include <cstdio>
#include <limits>

namespace hangman::web {

namespace {

std::string Shown(const std::string& value) {
    constexpr std::size_t kLongest = 40;
    return "'" + (value.size() > kLongest ? value.substr(0, kLongest) + "..." : value) + "'";
}

// As a stream prints it ("0", "0.5", "60"), without pulling the streams into the page's module.
std::string Shown(double number) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", number);
    return text.data();
}

void ReadDecimal(const QueryParameter& parameter, scenes::DecimalRange range, const char* what, double& into,
                 std::vector<std::string>& problems) {
    if (runner::ParseDecimal(parameter.value, range.min, range.max, into) != runner::NumberParse::Ok) {
        problems.push_back(parameter.name + "=" + Shown(parameter.value) + " is not " + what + " from " +
                           Shown(range.min) + " to " + Shown(range.max) + "; using the default");
    }
}

} // namespace

ParsedPageOptions ParsePageOptions(const std::vector<QueryParameter>& parameters) {
    ParsedPageOptions parsed;
    PageOptions& options = parsed.options;
    std::vector<std::string>& problems = parsed.problems;
    for (const QueryParameter& parameter : parameters) {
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
            const scenes::WholeRange range = scenes::SceneRange();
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
            ReadDecimal(parameter, scenes::kAdLatencyRange, "a number of seconds", options.ads.latency,
                        problems);
        } else if (name == "ad-fill") {
            options.ads.fill = houseads::Settings{}.fill;
            ReadDecimal(parameter, scenes::kAdFillRange, "a share", options.ads.fill, problems);
        } else if (name == "ad-duration") {
            options.ads.rewardedDuration = houseads::Settings{}.rewardedDuration;
            ReadDecimal(parameter, scenes::kAdDurationRange, "a number of seconds",
                        options.ads.rewardedDuration, problems);
        }
    }
    return parsed;
}

} // namespace hangman::web
