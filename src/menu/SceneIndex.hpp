#pragma once

namespace hangman::menu {

// The built-in scenes by build index, for the menu's handlers; the scene registry holds every scene.
// The game opens on the menu.
enum class SceneIndex : int {
    Menu = 0,
    EnglishLetters = 1,
    EnglishBinary = 2,
    HungarianLetters = 3,
    HungarianBinary = 4,
};

inline constexpr int kFirstScene = static_cast<int>(SceneIndex::Menu);

constexpr int BuildIndex(SceneIndex scene) { return static_cast<int>(scene); }

} // namespace hangman::menu
