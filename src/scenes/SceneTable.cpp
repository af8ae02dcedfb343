#include "scenes/SceneTable.hpp"

#include "scenes/BinaryRoundScenes.hpp"
#include "scenes/LetterRoundScenes.hpp"

namespace hangman::scenes {

engine::SceneTable GameScenes() {
    return {
        {1, BuildEnglishLetterRound},
        {2, BuildEnglishBinaryRound},
        {3, BuildHungarianLetterRound},
        {4, BuildHungarianBinaryRound},
    };
}

} // namespace hangman::scenes
