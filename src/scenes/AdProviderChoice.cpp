#include "scenes/AdProviderChoice.hpp"

#include "scenes/HouseAds.hpp"

namespace hangman::scenes {

std::unique_ptr<OwnedAdProvider> MakeAdProvider(const houseads::Settings& settings) {
    return std::make_unique<HouseAds>(settings);
}

} // namespace hangman::scenes
