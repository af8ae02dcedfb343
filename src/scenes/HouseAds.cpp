#include "scenes/HouseAds.hpp"

#include "scenes/AdLayer.hpp"
#include "scenes/SceneRegistry.hpp"

namespace hangman::scenes {

namespace {

// The scene a card's banner leads to: the round it advertises, if the game has it.
std::optional<int> TargetOf(const content::HouseAdCard& card) {
    if (card.targetLanguage.empty()) {
        return std::nullopt;
    }
    for (const SceneRow& row : GameSceneRegistry()) {
        if (row.language->name == card.targetLanguage && row.round == card.targetRound) {
            return row.index;
        }
    }
    return std::nullopt;
}

} // namespace

houseads::Texts HouseAdTexts(const content::Language& language) {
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
        texts.cards.push_back({platform::Text(card.banner), platform::Text(card.fullScreen), TargetOf(card)});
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
