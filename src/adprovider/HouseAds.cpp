#include "adprovider/HouseAds.hpp"

#include "adprovider/AdLayer.hpp"

namespace hangman::adprovider {

houseads::Texts HouseAdTexts(const content::Language& language, const RoundScene& rounds) {
    houseads::Texts texts{.countdown = platform::Text(language.ads.countdown),
                          .rewardEarned = platform::Text(language.ads.rewardEarned),
                          .close = platform::Text(language.ads.close),
                          .closeEarned = platform::Text(language.ads.closeEarned),
                          .dialog = platform::Text(language.access.ad),
                          .closeName = platform::Text(language.access.closeAd),
                          .playing = platform::Text(language.access.adPlaying.other),
                          .playingOne = platform::Text(language.access.adPlaying.one),
                          .earned = platform::Text(language.access.rewardEarned)};
    for (const content::HouseAdCard& card : language.ads.cards) {
        const std::optional<int> target =
            card.targetLanguage.empty() ? std::nullopt : rounds(card.targetLanguage, card.targetRound);
        texts.cards.push_back({platform::Text(card.banner), platform::Text(card.fullScreen), target});
    }
    return texts;
}

AdProvider HouseAds::Provider() {
    return {
        .service = service_,
        .tick = [this](double now) { service_.Tick(now); },
        .busy = [this] { return service_.Busy(); },
        .snapshot = [this] { return service_.Snapshot(); },
        .layer = [this](engine::SceneBuilder& builder) { BuildAdLayer(builder, service_); },
        .language = [this](const content::Language& language,
                           const RoundScene& rounds) { service_.UseTexts(HouseAdTexts(language, rounds)); }};
}

} // namespace hangman::adprovider
