// SPDX-License-Identifier: MIT
#pragma once

#include "session/SceneRegistry.hpp"

#include <vector>

namespace hangman::testing {

// The game's scenes by their build indices: the menu first, then the English and the Hungarian rounds.
// A language added after them takes the indices after these.
enum class SceneIndex : int {
    Menu = 0,
    EnglishLetters = 1,
    EnglishBinary = 2,
    HungarianLetters = 3,
    HungarianBinary = 4,
};

constexpr int BuildIndex(SceneIndex scene) { return static_cast<int>(scene); }

// Every scene of the game, the menu first.
inline std::vector<SceneIndex> AllScenes() {
    std::vector<SceneIndex> scenes;
    for (const scenes::SceneRow& row : session::GameSceneRegistry()) {
        scenes.push_back(static_cast<SceneIndex>(row.index));
    }
    return scenes;
}

// Bank positions of the words the tests draw.
namespace english {
inline constexpr int kNarrow = 0;
inline constexpr int kRiesling = 4;
inline constexpr int kAcid = 9;
inline constexpr int kRooster = 22;
inline constexpr int kSoap = 48;
inline constexpr int kStiff = 61;
} // namespace english

namespace hungarian {
inline constexpr int kKeskeny = 0;
inline constexpr int kBab = 7;
inline constexpr int kFilmtekercs = 58;
inline constexpr int kFeszes = 89;
} // namespace hungarian

} // namespace hangman::testing
