// SPDX-License-Identifier: MIT
#include "adprovider/HouseAds.hpp"

#include "adprovider/AdLayer.hpp"

#include <algorithm>
#include <string>

namespace hangman::adprovider {

namespace {

// Fits the house ad service to the hooks the session expects of an ad provider. Named settings are
// turned into the service's own when the object is built, and Provider then hands out hooks that
// forward to that one service. When a scene starts, the language hook builds the ads' texts, adds
// the scene's index and passes them to the service. Those texts join the language's own cards with
// general ones for languages its cards don't lead to.
const GameRound* FindRound(std::span<const GameRound> rounds, std::string_view language,
                           content::RoundKind kind) {
    const auto found = std::find_if(rounds.begin(), rounds.end(), [&](const GameRound& round) {
        return round.kind == kind && content::LanguageKey(*round.language) == language;
    });
    // Points into the caller's span, so it is good only for as long as the rounds are; null means
    // that no round matches both language and kind.
    return found != rounds.end() ? &*found : nullptr;
}

// The count is the number of words in the advertised language, not in the one the ad is written
// in.
platform::Text WithCount(platform::TextView text, const content::Language& target) {
    return platform::Filled(text, u"count", platform::FromUtf8(std::to_string(target.words.size())));
}

// Settings are matched by name in any order. An unknown name is passed over, a missing one leaves
// the service's default, and of two with the same name the later wins.
houseads::Settings FromSettings(const AdSettings& settings) {
    houseads::Settings read;
    for (const AdSetting& setting : settings) {
        if (setting.name == "ad-latency") {
            read.latency = setting.value;
        } else if (setting.name == "ad-fill") {
            read.fill = setting.value;
        } else if (setting.name == "ad-duration") {
            read.rewardedDuration = setting.value;
        }
    }
    return read;
}

} // namespace

HouseAds::HouseAds(const AdSettings& settings) : service_(FromSettings(settings)) {}

AdSettings HouseAds::DefaultSettings() {
    // Taken from a fresh Settings, so the defaults are written down in one place. The names below
    // must match those FromSettings compares, or a value set by the player is dropped without a
    // word.
    const houseads::Settings defaults;
    return {{"ad-latency", "Seconds an ad takes to load", "a number of seconds", 0, 60, defaults.latency},
            {"ad-fill", "Share of ad loads that succeed, 0 to 1", "a share", 0, 1, defaults.fill},
            {"ad-duration", "Seconds a rewarded ad plays", "a number of seconds", 0, 60,
             defaults.rewardedDuration}};
}

houseads::Texts HouseAdTexts(const content::Language& language, std::span<const GameRound> rounds) {
    // The texts returned keep callbacks that refer to this language and its accessible texts, so
    // the language must outlive them.
    const content::AccessibleTexts& access = language.access;
    houseads::Texts texts{
        .countdown =
            [&language](int seconds) {
                return platform::Filled(language.ads.countdown, u"seconds",
                                        platform::FromUtf8(std::to_string(seconds)));
            },
        .rewardEarned = platform::Text(language.ads.rewardEarned),
        .close = platform::Text(language.ads.close),
        .closeEarned = platform::Text(language.ads.closeEarned),
        .dialog = platform::Text(access.ad),
        .closeName = platform::Text(access.closeAd),
        .playing = [&access](int seconds) { return content::CountedText(access.adPlaying, seconds); },
        .earned = platform::Text(access.rewardEarned),
        .spokenCountdown =
            [&access](int seconds) { return content::CountedText(access.countdown, seconds); }};
    texts.language = std::string(language.tag);
    // Starts with the language itself, so the last loop doesn't advertise the language already
    // being played.
    std::vector<const content::Language*> advertised{&language};
    for (const content::HouseAdCard& card : language.ads.cards) {
        const GameRound* round =
            card.targetLanguage.empty() ? nullptr : FindRound(rounds, card.targetLanguage, card.targetRound);
        // A card that names no language, or one without a matching round, is still shown, but its
        // words are used as written and it carries no scene to lead to.
        if (round == nullptr) {
            texts.cards.push_back({platform::Text(card.banner), platform::Text(card.fullScreen)});
            continue;
        }
        texts.cards.push_back({WithCount(card.banner, *round->language),
                               WithCount(card.fullScreen, *round->language), round->scene});
        advertised.push_back(round->language);
    }
    // A language that none of this language's own ads names is advertised in words that fit any.
    for (const GameRound& round : rounds) {
        // Languages are compared by address, so the rounds must point at the same Language object
        // as the caller passes in.
        if (std::find(advertised.begin(), advertised.end(), round.language) != advertised.end()) {
            continue;
        }
        // Noted at once, so a language with several rounds gets one general card, leading to the
        // first of them: with rounds at scenes 3 and 4, the card leads to 3.
        advertised.push_back(round.language);
        const platform::Text name(round.language->menu.button);
        texts.cards.push_back(
            {platform::Filled(WithCount(language.ads.newLanguage.banner, *round.language), u"language", name),
             platform::Filled(WithCount(language.ads.newLanguage.fullScreen, *round.language), u"language",
                              name),
             round.scene});
    }
    return texts;
}

// The hooks capture this object and the service is passed by reference, so the provider is of use
// only while this object lives and stays where it is.
AdProvider HouseAds::Provider() {
    return {.service = service_,
            .tick = [this](double now) { service_.Tick(now); },
            .busy = [this] { return service_.Busy(); },
            .snapshot = [this] { return service_.Snapshot(); },
            .layer = [this](engine::SceneBuilder& builder) { BuildAdLayer(builder, service_); },
            .language =
                [this](const content::Language& language, std::span<const GameRound> rounds, int scene) {
                    houseads::Texts texts = HouseAdTexts(language, rounds);
                    // HouseAdTexts isn't told the scene, so it is filled in here, before the texts
                    // are moved away.
                    texts.scene = scene;
                    service_.UseTexts(std::move(texts));
                }};
}

} // namespace hangman::adprovider
