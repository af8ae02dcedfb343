#include "scenes/SceneTable.hpp"

#include "menu/SceneIndex.hpp"
#include "scenes/BinaryRoundScenes.hpp"
#include "scenes/LetterRoundScenes.hpp"
#include "scenes/MenuScene.hpp"

namespace hangman::scenes {

engine::SceneTable GameScenes(const SceneServices& services) {
    using menu::SceneIndex;
    auto with = [&services](void (*build)(engine::SceneBuilder&, const SceneServices&)) {
        return [&services, build](engine::SceneBuilder& builder) { build(builder, services); };
    };
    return {
        {BuildIndex(SceneIndex::Menu), with(BuildMenu)},
        {BuildIndex(SceneIndex::EnglishLetters), with(BuildEnglishLetterRound)},
        {BuildIndex(SceneIndex::EnglishBinary), with(BuildEnglishBinaryRound)},
        {BuildIndex(SceneIndex::HungarianLetters), with(BuildHungarianLetterRound)},
        {BuildIndex(SceneIndex::HungarianBinary), with(BuildHungarianBinaryRound)},
    };
}

const content::Language& SceneLanguage(int buildIndex) {
    switch (static_cast<menu::SceneIndex>(buildIndex)) {
    case menu::SceneIndex::HungarianLetters:
    case menu::SceneIndex::HungarianBinary:
        return content::Hungarian();
    case menu::SceneIndex::Menu:
    case menu::SceneIndex::EnglishLetters:
    case menu::SceneIndex::EnglishBinary:
        break;
    }
    return content::English();
}

} // namespace hangman::scenes
