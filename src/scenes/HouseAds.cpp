#include "scenes/HouseAds.hpp"

#include "scenes/AdLayer.hpp"

namespace hangman::scenes {

houseads::Texts HouseAdTexts(const content::Language& language) {
    houseads::Texts texts{.countdown = language.ads.countdown,
                          .rewardEarned = language.ads.rewardEarned,
                          .close = language.ads.close,
                          .dialog = language.access.ad,
                          .closeName = language.access.closeAd,
                          .playing = language.access.adPlaying.other,
                          .playingOne = language.access.adPlaying.one,
                          .earned = language.access.rewardEarned};
    for (const content::HouseAdCard& card : language.ads.cards) {
        texts.cards.push_back({platform::Text(card.banner), platform::Text(card.fullScreen)});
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
        .language = [this](const content::Language& language) { service_.UseTexts(HouseAdTexts(language)); }};
}

} // namespace hangman::scenes
