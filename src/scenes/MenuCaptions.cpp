// SPDX-License-Identifier: MIT
#include "scenes/MenuCaptions.hpp"

#include <algorithm>

namespace hangman::scenes {

namespace {

using MenuText = platform::TextView content::MenuPanelTexts::*;
using AccessText = platform::TextView content::AccessibleTexts::*;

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

// A caption's words, as "Motion: on", read without the colon that parts them on screen.
platform::Text Spoken(platform::TextView caption) {
    platform::Text spoken(caption);
    for (std::size_t at = spoken.find(u": "); at != platform::Text::npos; at = spoken.find(u": ", at)) {
        spoken.replace(at, 1, u",");
    }
    return spoken;
}

template <class Texts, class Member>
MenuCaptions::Parts PartsOf(std::span<const content::Language* const> languages,
                            Texts content::Language::*texts, Member text) {
    MenuCaptions::Parts parts;
    for (const content::Language* language : languages) {
        parts.push_back({Spoken(((*language).*texts).*text), std::string(language->tag)});
    }
    return parts;
}

MenuCaptions::Parts MenuParts(std::span<const content::Language* const> languages, MenuText text) {
    return PartsOf(languages, &content::Language::menu, text);
}

constexpr platform::TextView kDot = u" \u00B7 ";

} // namespace

MenuCaptions CaptionsOf(std::span<const content::Language* const> languages) {
    if (languages.empty()) {
        return {};
    }
    platform::Text names;
    MenuCaptions::Parts subtitleParts;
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
        subtitleParts.push_back({platform::Text(languages[1]->board.title), std::string(languages[1]->tag)});
    }
    subtitle += names;
    platform::Text window;
    for (const content::Language* language : shown) {
        if (!window.empty()) {
            window += kDot;
        }
        window += language->board.title;
    }
    for (const content::Language* language : languages) {
        subtitleParts.push_back({platform::Text(language->menu.button), std::string(language->tag)});
    }
    using Texts = content::MenuPanelTexts;
    return {
        .title = platform::Text(languages.front()->board.title),
        .window = std::move(window),
        .subtitle = std::move(subtitle),
        .subtitleParts = std::move(subtitleParts),
        .quit = Joined(shown, &Texts::quit, kDot),
        .quitParts = MenuParts(shown, &Texts::quit),
        .statistics = Joined(shown, &Texts::statistics, kDot),
        .statisticsParts = MenuParts(shown, &Texts::statistics),
        .close = Joined(shown, &Texts::close, kDot),
        .closeParts = MenuParts(shown, &Texts::close),
        .motionSystem = Joined(shown, &Texts::motionSystem, u"\n"),
        .motionOn = Joined(shown, &Texts::motionOn, u"\n"),
        .motionOff = Joined(shown, &Texts::motionOff, u"\n"),
        .motionSystemParts = MenuParts(shown, &Texts::motionSystem),
        .motionOnParts = MenuParts(shown, &Texts::motionOn),
        .motionOffParts = MenuParts(shown, &Texts::motionOff),
        .previousParts = MenuParts(shown, &Texts::previousKind),
        .nextParts = MenuParts(shown, &Texts::nextKind),
        .soundParts = PartsOf(shown, &content::Language::access, &content::AccessibleTexts::sound),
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
