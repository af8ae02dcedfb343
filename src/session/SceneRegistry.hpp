#pragma once

#include "adprovider/AdProvider.hpp"
#include "content/Languages.hpp"
#include "engine/SceneBuilder.hpp"
#include "scenes/BinaryRoundScenes.hpp"
#include "scenes/LetterRoundScenes.hpp"
#include "scenes/MenuScene.hpp"
#include "scenes/SceneServices.hpp"

#include <optional>

namespace hangman::session {

template <content::LanguageOf kLanguage>
void AddRoundsOf(scenes::SceneRegistry& rows) {
    for (content::RoundKind round : kLanguage().rounds) {
        const scenes::SceneBuild build = round == content::RoundKind::Letters
                                             ? scenes::BuildLetterRoundOf<kLanguage>
                                             : scenes::BuildBinaryRoundOf<kLanguage>;
        rows.push_back({static_cast<int>(rows.size()), build, &kLanguage(), round});
    }
}

// The menu at build index 0, speaking the first language, then the rounds of each language in turn.
template <content::LanguageOf kFirst, content::LanguageOf... kMore>
scenes::SceneRegistry SceneRegistryOf(content::LanguageList<kFirst, kMore...> /*languages*/) {
    scenes::SceneRegistry rows{{0, scenes::BuildMenu, &kFirst(), std::nullopt}};
    AddRoundsOf<kFirst>(rows);
    (AddRoundsOf<kMore>(rows), ...);
    return rows;
}

const scenes::SceneRegistry& GameSceneRegistry();

// The rounds among the scenes, as an ad provider sees them.
std::vector<adprovider::GameRound> GameRoundsOf(const scenes::SceneRegistry& scenes);

// The highest build index of the game's scenes.
int LastGameScene();

// The scenes as the engine loads them. The services must outlive the table.
engine::SceneTable SceneTableOf(const scenes::SceneServices& services);

} // namespace hangman::session
