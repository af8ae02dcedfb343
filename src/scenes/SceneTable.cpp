#include "scenes/SceneTable.hpp"

#include "scenes/LetterRoundScenes.hpp"

namespace hangman::scenes {

engine::SceneTable GameScenes() {
    return {
        {1, BuildEnglishLetterRound},
        {3, BuildHungarianLetterRound},
    };
}

} // namespace hangman::scenes
