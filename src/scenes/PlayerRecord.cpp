#include "scenes/PlayerRecord.hpp"

#include <algorithm>
#include <cctype>

namespace hangman::scenes {

namespace {

platform::Text Fill(platform::Text pattern, std::initializer_list<std::int64_t> numbers) {
    std::size_t from = 0;
    for (std::int64_t number : numbers) {
        const std::size_t at = pattern.find(u"{}", from);
        if (at == platform::Text::npos) {
            break;
        }
        const platform::Text shown = platform::FromUtf8(std::to_string(number));
        pattern.replace(at, 2, shown);
        from = at + shown.size();
    }
    return pattern;
}

} // namespace

std::string LanguageKey(const content::Language& language) {
    std::string key(language.name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

std::string KindKey(const content::Language& language, content::RoundKind round) {
    return LanguageKey(language) + (round == content::RoundKind::Letters ? "-letters" : "-binary");
}

save::Catalogue CatalogueOf(const SceneRegistry& scenes) {
    save::Catalogue catalogue;
    for (const SceneRow& row : scenes) {
        const std::string language = LanguageKey(*row.language);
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
    return Fill(platform::Text(texts.streakLine), {stats.streak, stats.bestStreak});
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
