// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"
#include "content/Language.hpp"
#include "houseads/HouseAdService.hpp"

namespace hangman::adprovider {

// The built-in house ads, as the session's ad provider. Must outlive the session it is given to.
class HouseAds final : public OwnedAdProvider {
public:
    explicit HouseAds(houseads::Settings settings) : service_(settings) {}
    // Set by name: the settings that DefaultSettings names, the others at their defaults.
    explicit HouseAds(const AdSettings& settings);

    // What the house ads can be set with: how long a load takes, the share that fill, how long a
    // rewarded ad plays.
    static AdSettings DefaultSettings();

    AdProvider Provider() override;
    houseads::HouseAdService& Service() { return service_; }

private:
    houseads::HouseAdService service_;
};

// What the house ads say in this language, their banners leading to the rounds they advertise.
houseads::Texts HouseAdTexts(const content::Language& language, std::span<const GameRound> rounds);

} // namespace hangman::adprovider
