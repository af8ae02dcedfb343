// SPDX-License-Identifier: MIT
#include "scenes/PlayerRecord.hpp"

#include <algorithm>
#include <string>

namespace hangman::scenes {

std::string KindKey(const content::Language& language, content::RoundKind round) {
    return content::LanguageKey(language) + "-" + std::string(content::RowOf(round).key);
}

save::Catalogue CatalogueOf(const SceneRegistry& scenes) {
    save::Catalogue catalogue;
    for (const SceneRow& row : scenes) {
        const std::string language = content::LanguageKey(*row.language);
        if (std::find(catalogue.languages.begin(), catalogue.languages.end(), language) ==
            catalogue.languages.end()) {
            catalogue.languages.push_back(language);
        }
        if (row.round) {
            catalogue.kinds.push_back(KindKey(*row.language, *row.round));
        }
    }
    return catalogue;
}

platform::Text StreakLine(const content::RecordTexts& texts, const save::KindStats& stats) {
    return platform::Filled(texts.streakLine,
                            {{u"streak", platform::FromUtf8(std::to_string(stats.streak))},
                             {u"best", platform::FromUtf8(std::to_string(stats.bestStreak))}});
}

platform::StateSection SettingsSection(const save::State& state) {
    const save::Settings& settings = state.settings;
    return {"settings",
            {{"sound", settings.sound},
             {"reducedMotion", platform::FromUtf8(std::string(save::MotionName(settings.reducedMotion)))},
             {"language", settings.language
                              ? platform::StateSection::Value(platform::FromUtf8(*settings.language))
                              : platform::StateSection::Json{"null"}}}};
}

platform::StateSection StatsSection(const save::State& state, const save::Catalogue& catalogue) {
    platform::StateSection section{"stats", {}};
    for (const std::string& kind : catalogue.kinds) {
        const auto found = state.stats.find(kind);
        section.fields.push_back(
            {kind, platform::StateSection::Json{
                       save::KindJson(found != state.stats.end() ? found->second : save::KindStats{})}});
    }
    return section;
}

} // namespace hangman::scenes
