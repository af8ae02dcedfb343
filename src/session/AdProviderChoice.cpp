// SPDX-License-Identifier: MIT
#include "session/AdProviderChoice.hpp"

#include "adprovider/HouseAds.hpp"

namespace hangman::session {

// Names HouseAds for both the default settings and the provider built from them, so the two stay a
// matching pair.
adprovider::AdSettings AdProviderSettings() { return adprovider::HouseAds::DefaultSettings(); }

std::unique_ptr<adprovider::OwnedAdProvider> MakeAdProvider(const adprovider::AdSettings& settings) {
    return std::make_unique<adprovider::HouseAds>(settings);
}

} // namespace hangman::session
