#include "scenes/SceneTable.hpp"

#include "scenes/BinaryRoundScenes.hpp"
#include "scenes/LetterRoundScenes.hpp"
#include "scenes/MenuScene.hpp"

namespace hangman::scenes {

engine::SceneTable GameScenes(const SceneServices& services) {
    auto with = [&services](void (*build)(engine::SceneBuilder&, const SceneServices&)) {
        return [&services, build](engine::SceneBuilder& builder) { build(builder, services); };
    };
    return {
        {0,
         [&services](engine::SceneBuilder& builder) {
             BuildMenu(builder, services.ads, services.adUnits, services.quit);
         }},
        {1, with(BuildEnglishLetterRound)},
        {2, with(BuildEnglishBinaryRound)},
        {3, with(BuildHungarianLetterRound)},
        {4, with(BuildHungarianBinaryRound)},
    };
}

} // namespace hangman::scenes
