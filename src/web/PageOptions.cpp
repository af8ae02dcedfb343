#include "web/PageOptions.hpp"

#include "menu/SceneIndex.hpp"
#include "scenes/SceneRegistry.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace hangman::web {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Form encoding: "+" is a space and "%41" is "A". A broken escape stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint64_t> WholeNumber(const std::string& text) {
    std::uint64_t value = 0;
    if (text.empty() || !IsDigit(text.front())) {
        return std::nullopt;
    }
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Digits with an optional fraction: what a person types for seconds or a share. No signs, no
// exponents, and never "nan" or "inf".
std::optional<double> Decimal(const std::string& text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != text.size()) {
        return std::nullopt;
    }
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Shown(const std::string& value) {
    constexpr std::size_t kLongest = 40;
    return "'" + (value.size() > kLongest ? value.substr(0, kLongest) + "..." : value) + "'";
}

void ReadNumber(const std::string& name, const std::string& value, double low, double high, double& into,
                std::vector<std::string>& problems, const char* what) {
    const std::optional<double> number = Decimal(value);
    if (!number || *number < low || *number > high) {
        problems.push_back(name + "=" + Shown(value) + " is not " + what + "; using the default");
        return;
    }
    into = *number;
}

} // namespace

ParsedPageOptions ParsePageOptions(std::string_view query) {
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    ParsedPageOptions parsed;
    PageOptions& options = parsed.options;
    std::vector<std::string>& problems = parsed.problems;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        const std::string name = Decode(pair.substr(0, equals));
        const bool hasValue = equals != std::string_view::npos;
        const std::string value = hasValue ? Decode(pair.substr(equals + 1)) : std::string{};
        if (name == "seed") {
            if (const std::optional<std::uint64_t> seed = WholeNumber(value)) {
                options.seed = *seed;
            } else {
                options.seed.reset();
                problems.push_back("seed=" + Shown(value) + " is not a whole number from 0 to " +
                                   std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                   "; drawing words at random");
            }
        } else if (name == "scene") {
            const std::optional<std::uint64_t> scene = WholeNumber(value);
            if (scene && *scene <= static_cast<std::uint64_t>(scenes::LastGameScene())) {
                options.scene = static_cast<int>(*scene);
            } else {
                options.scene = menu::kFirstScene;
                problems.push_back("scene=" + Shown(value) + " is not a scene from " +
                                   std::to_string(menu::kFirstScene) + " to " +
                                   std::to_string(scenes::LastGameScene()) + "; opening the menu");
            }
        } else if (name == "mute") {
            if (!hasValue || value.empty() || value == "1" || value == "true") {
                options.muted = true;
            } else if (value == "0" || value == "false") {
                options.muted = false;
            } else {
                problems.push_back("mute=" + Shown(value) + " is not 1, 0, true or false; the sound is on");
                options.muted = false;
            }
        } else if (name == "ad-latency") {
            options.ads.latency = houseads::Settings{}.latency;
            ReadNumber(name, value, 0, 60, options.ads.latency, problems, "a number of seconds from 0 to 60");
        } else if (name == "ad-fill") {
            options.ads.fill = houseads::Settings{}.fill;
            ReadNumber(name, value, 0, 1, options.ads.fill, problems, "a share from 0 to 1");
        } else if (name == "ad-duration") {
            options.ads.rewardedDuration = houseads::Settings{}.rewardedDuration;
            ReadNumber(name, value, 0, 60, options.ads.rewardedDuration, problems,
                       "a number of seconds from 0 to 60");
        }
    }
    return parsed;
}

} // namespace hangman::web
