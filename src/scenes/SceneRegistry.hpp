#pragma once

#include "content/Languages.hpp"
#include "engine/SceneBuilder.hpp"
#include "scenes/BinaryRoundScenes.hpp"
#include "scenes/LetterRoundScenes.hpp"
#include "scenes/MenuScene.hpp"
#include "scenes/SceneServices.hpp"

#include <optional>

namespace hangman::scenes {

using SceneBuild = void (*)(engine::SceneBuilder& builder, const SceneServices& services);

// One scene: its build index, how it is built, the language it speaks and its round (the menu has none).
struct SceneRow {
    int index;
    SceneBuild build;
    const content::Language* language;
    std::optional<content::RoundKind> round;
};

template <content::LanguageOf kLanguage>
void AddRoundsOf(SceneRegistry& rows) {
    for (content::RoundKind round : kLanguage().rounds) {
        const SceneBuild build = round == content::RoundKind::Letters ? BuildLetterRoundOf<kLanguage>
                                                                      : BuildBinaryRoundOf<kLanguage>;
        rows.push_back({static_cast<int>(rows.size()), build, &kLanguage(), round});
    }
}

// The menu at build index 0, speaking the first language, then the rounds of each language in turn.
template <content::LanguageOf kFirst, content::LanguageOf... kMore>
SceneRegistry SceneRegistryOf(content::LanguageList<kFirst, kMore...> /*languages*/) {
    SceneRegistry rows{{0, BuildMenu, &kFirst(), std::nullopt}};
    AddRoundsOf<kFirst>(rows);
    (AddRoundsOf<kMore>(rows), ...);
    return rows;
}

const SceneRegistry& GameSceneRegistry();

// The highest build index of the game's scenes.
int LastGameScene();

// The scenes as the engine loads them. The services must outlive the table.
engine::SceneTable SceneTableOf(const SceneServices& services);

} // namespace hangman::scenes
