// SPDX-License-Identifier: MIT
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

// How each kind of round is built in one language.
struct RoundBuilders {
    scenes::SceneBuild letters;
    scenes::SceneBuild binary;
};

template <content::LanguageOf kLanguage>
inline constexpr RoundBuilders kRoundBuildersOf{.letters = scenes::BuildLetterRoundOf<kLanguage>,
                                                .binary = scenes::BuildBinaryRoundOf<kLanguage>};

// The builder of a kind. A kind without its builder does not compile: the switch's warning is an error.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr scenes::SceneBuild BuilderOf(const RoundBuilders& builders, content::RoundKind kind) {
    switch (kind) {
    case content::RoundKind::Letters:
        return builders.letters;
    case content::RoundKind::Binary:
        return builders.binary;
    }
    return nullptr;
}
#pragma GCC diagnostic pop

template <content::LanguageOf kLanguage>
void AddRoundsOf(scenes::SceneRegistry& rows) {
    for (content::RoundKind round : kLanguage().rounds) {
        rows.push_back({static_cast<int>(rows.size()), BuilderOf(kRoundBuildersOf<kLanguage>, round),
                        &kLanguage(), round});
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
