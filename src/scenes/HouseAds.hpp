#pragma once

#include "content/Language.hpp"
#include "houseads/HouseAdService.hpp"
#include "scenes/AdProvider.hpp"

namespace hangman::scenes {

// The built-in house ads, as the session's ad provider. Must outlive the session it is given to.
class HouseAds final : public OwnedAdProvider {
public:
    explicit HouseAds(houseads::Settings settings) : service_(settings) {}

    AdProvider Provider() override;
    houseads::HouseAdService& Service() { return service_; }

private:
    houseads::HouseAdService service_;
};

// What the house ads say in this language.
houseads::Texts HouseAdTexts(const content::Language& language);

} // namespace hangman::scenes
