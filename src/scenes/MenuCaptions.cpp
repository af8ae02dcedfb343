// SPDX-License-Identifier: MIT
#include "scenes/MenuCaptions.hpp"

#include <algorithm>

namespace hangman::scenes {

namespace {

using MenuText = platform::TextView content::MenuPanelTexts::*;

platform::Text Joined(std::span<const content::Language* const> languages, MenuText text,
                      platform::TextView separator) {
    platform::Text joined;
    for (const content::Language* language : languages) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += language->menu.*text;
    }
    return joined;
}

constexpr platform::TextView kDot = u" \u00B7 ";

} // namespace

MenuCaptions CaptionsOf(std::span<const content::Language* const> languages) {
    if (languages.empty()) {
        return {};
    }
    platform::Text names;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i > 0) {
            names += i + 1 == languages.size() ? u" & " : u", ";
        }
        names += languages[i]->menu.button;
    }
    // Two languages share each caption, and the subtitle names the game in the second too; more would
    // not fit a caption, and the menu then speaks the first.
    const std::span<const content::Language* const> shown =
        languages.first(std::min<std::size_t>(languages.size(), 2));
    platform::Text subtitle;
    if (languages.size() == 2) {
        subtitle = platform::Text(languages[1]->board.title) + platform::Text(kDot);
    }
    subtitle += names;
    using Texts = content::MenuPanelTexts;
    return {
        .title = platform::Text(languages.front()->board.title),
        .subtitle = std::move(subtitle),
        .quit = Joined(shown, &Texts::quit, kDot),
        .statistics = Joined(shown, &Texts::statistics, kDot),
        .close = Joined(shown, &Texts::close, kDot),
        .motionSystem = Joined(shown, &Texts::motionSystem, u"\n"),
        .motionOn = Joined(shown, &Texts::motionOn, u"\n"),
        .motionOff = Joined(shown, &Texts::motionOff, u"\n"),
        .previous = Joined(shown, &Texts::previousKind, kDot),
        .next = Joined(shown, &Texts::nextKind, kDot),
    };
}

std::vector<const content::Language*> LanguagesOf(const SceneRegistry& scenes) {
    std::vector<const content::Language*> languages;
    for (const SceneRow& row : scenes) {
        if (std::find(languages.begin(), languages.end(), row.language) == languages.end()) {
            languages.push_back(row.language);
        }
    }
    return languages;
}

} // namespace hangman::scenes
