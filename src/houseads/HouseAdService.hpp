// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AdService.hpp"
#include "platform/SceneObject.hpp"
#include "platform/StateSection.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hangman::houseads {

struct Settings {
    double latency = 0.5;          // seconds from a load call to its outcome
    double fill = 1.0;             // share of loads that succeed, 0 to 1
    double rewardedDuration = 5.0; // seconds a rewarded ad plays before the reward
};

// How far the rewarded ad on screen has played, for its motion: the share of its length (0 to 1), the
// seconds since it started, and whether its reward is earned.
struct Playing {
    double share = 0;
    double seconds = 0;
    bool earned = false;
};

// The objects the service shows its ads with: a banner at the top, and a full-screen overlay with a
// countdown and a close button.
struct AdLayer {
    platform::SceneObject* banner = nullptr;
    platform::SceneObject* overlay = nullptr;
    platform::TextLabel* countdown = nullptr;
    platform::TextLabel* close = nullptr;
    // Tells a screen reader's user that an ad plays and when its reward is earned.
    std::function<void(platform::TextView)> announce{};
    // Shows the rewarded ad's motion at every tick while one is on screen; null after it (or for an
    // interstitial).
    std::function<void(const std::optional<Playing>&)> playing{};
    // Makes the banner lead to the scene its card advertises, or to nothing.
    std::function<void(std::optional<int>)> bannerTarget{};
};

// One house ad, in one language: the banner's line, the full-screen ad's text, and the scene the banner
// leads to when tapped (none for a card that advertises nothing to play).
struct Card {
    platform::Text banner;
    platform::Text fullScreen;
    std::optional<int> target{};
};

// A text with a number of seconds in it.
using SecondsText = std::function<platform::Text(int seconds)>;

// What the service says, in one language.
struct Texts {
    std::vector<Card> cards{};
    // The countdown of a rewarded ad: the seconds left.
    SecondsText countdown = [](int seconds) { return platform::FromUtf8(std::to_string(seconds)) + u" s"; };
    platform::Text rewardEarned = u"\u2713";
    platform::Text close = u"\u00D7";
    // The close button once the reward is earned, and what a screen reader calls it then.
    platform::Text closeEarned = u"\u00D7";
    // For a screen reader: the ad as a dialog, its close button, and what is said when a rewarded ad
    // starts (the seconds it plays) and when its reward is earned; nothing where a text is empty.
    platform::Text dialog = u"Ad";
    platform::Text closeName = u"Close";
    SecondsText playing = [](int /*seconds*/) { return platform::Text{}; };
    platform::Text earned{};
};

// Serves the game's own house ads. It runs on the engine's clock through Tick, so a headless run is
// deterministic: every outcome is reported from Tick, never inside the call that asked for it.
class HouseAdService final : public platform::AdService {
public:
    explicit HouseAdService(Settings settings) : settings_(settings) {}

    void Attach(AdLayer layer);
    // Speaks another language from now on; the banner and the ad on screen change at once.
    void UseTexts(Texts texts);
    // Called at the start of every frame with the engine's time.
    void Tick(double now);
    // The close button of the full-screen ad.
    void CloseShownAd();

    // Whether it has anything left to report or count down.
    bool Busy() const {
        return !pending_.empty() || (fullScreen_ && fullScreen_->rewarded && !fullScreen_->rewardGranted);
    }

    // Counted since the service was made.
    platform::StateSection Snapshot() const;

    void Initialize(std::function<void(const platform::InitializationStatus&)> onComplete) override;
    std::shared_ptr<platform::BannerView> CreateBanner(const std::string& adUnit, platform::AdSize size,
                                                       platform::AdPosition position) override;
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& adUnit) override;
    std::shared_ptr<platform::RewardedAd> CreateRewardedAd(const std::string& adUnit) override;

    class Banner;
    template <class Interface>
    class FullScreenAd;

private:
    struct Counters {
        std::int32_t initialised = 0;
        std::int32_t bannerRequests = 0;
        std::int32_t interstitialRequests = 0;
        std::int32_t rewardedRequests = 0;
        std::int32_t loaded = 0;
        std::int32_t rewards = 0;
    };
    struct Pending {
        double dueAt;
        std::function<void()> action;
    };
    // The full-screen ad on screen: either kind, with what the countdown needs.
    struct FullScreen {
        std::shared_ptr<platform::Ad> ad;
        platform::RewardedAd* rewarded = nullptr; // null for an interstitial
        double shownAt = 0;
        double rewardAt = 0;
        bool rewardGranted = false;
    };

    // Loads report after the latency; a load that does not fill reports nothing at all.
    void ScheduleLoad(std::function<void()> onLoaded);
    bool NextLoadFills();
    std::size_t NextCard();
    void ShowCardTexts();
    void Announce(const platform::Text& message) const;
    void ShowBanner(const std::shared_ptr<Banner>& banner);
    bool ShowFullScreen(std::shared_ptr<platform::Ad> ad, platform::RewardedAd* rewarded);
    void UpdateCountdown();
    void ShowPlaying();
    bool Earned() const {
        return fullScreen_ && fullScreen_->rewarded != nullptr && fullScreen_->rewardGranted;
    }

    Settings settings_;
    AdLayer layer_;
    Counters counters_;
    double now_ = 0;
    double fillCredit_ = 0;
    Texts texts_;
    std::size_t nextCard_ = 0;
    std::optional<std::size_t> bannerCard_;
    std::optional<std::size_t> fullScreenCard_;
    std::vector<Pending> pending_;
    std::shared_ptr<Banner> shownBanner_;
    std::optional<FullScreen> fullScreen_;
};

} // namespace hangman::houseads
