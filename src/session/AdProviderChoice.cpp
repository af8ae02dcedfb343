// SPDX-License-Identifier: MIT
#include "session/AdProviderChoice.hpp"

#include "adprovider/HouseAds.hpp"

namespace hangman::session {

std::unique_ptr<adprovider::OwnedAdProvider> MakeAdProvider(const houseads::Settings& settings) {
    return std::make_unique<adprovider::HouseAds>(settings);
}

} // namespace hangman::session
