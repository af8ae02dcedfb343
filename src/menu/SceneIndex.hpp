#pragma once

namespace hangman::menu {

// The scenes of the game by build index. The game opens on the menu.
enum class SceneIndex : int {
    Menu = 0,
    EnglishLetters = 1,
    EnglishBinary = 2,
    HungarianLetters = 3,
    HungarianBinary = 4,
};

inline constexpr int kFirstScene = static_cast<int>(SceneIndex::Menu);
inline constexpr int kLastScene = static_cast<int>(SceneIndex::HungarianBinary);

constexpr int BuildIndex(SceneIndex scene) { return static_cast<int>(scene); }

} // namespace hangman::menu
