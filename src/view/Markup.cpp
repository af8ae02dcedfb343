// SPDX-License-Identifier: MIT
#include "view/Markup.hpp"

#include "view/Theme.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace hangman::view {

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 10> kNames{{
        {"red", palette::kRed},
        {"green", Color{46, 139, 87}},
        {"blue", Color{38, 99, 189}},
        {"yellow", Color{230, 180, 30}},
        {"orange", Color{231, 111, 81}},
        {"white", palette::kWhite},
        {"black", Color{0, 0, 0}},
        {"grey", palette::kMuted},
        {"gray", palette::kMuted},
        {"teal", palette::kTeal},
    }};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& [known, color] : kNames) {
        if (known == lower) {
            return color;
        }
    }
    if (lower.size() == 7 && lower[0] == '#' &&
        std::all_of(lower.begin() + 1, lower.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        auto byte = [&lower](std::size_t at) {
            return static_cast<std::uint8_t>(std::stoi(lower.substr(at, 2), nullptr, 16));
        };
        return Color{byte(1), byte(3), byte(5)};
    }
    return std::nullopt;
}

std::vector<TextRun> ParseMarkup(std::string_view utf8) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) {
            runs.push_back(
                {std::move(current), open.empty() ? std::nullopt : std::optional<Color>(open.back())});
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] == '<') {
            const std::size_t close = utf8.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = utf8.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    if (std::optional<Color> color = NamedColor(tag.substr(6))) {
                        flush();
                        open.push_back(*color);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && !open.empty()) {
                    flush();
                    open.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        current += utf8[i];
        ++i;
    }
    flush();
    return runs;
}

} // namespace hangman::view
