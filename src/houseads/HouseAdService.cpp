// SPDX-License-Identifier: MIT
#include "houseads/HouseAdService.hpp"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

namespace hangman::houseads {

namespace {

void SetText(platform::SceneObject* object, platform::TextView text) {
    if (object != nullptr && object->Label() != nullptr) {
        object->Label()->SetText(text);
    }
}

} // namespace

class HouseAdService::Banner final : public platform::BannerView,
                                     public std::enable_shared_from_this<Banner> {
public:
    explicit Banner(HouseAdService& service) : service_(service) {}

    void LoadAd(const platform::AdRequest&) override {
        ++service_.counters_.bannerRequests;
        service_.ScheduleLoad([self = shared_from_this()] { self->service_.ShowBanner(self); });
    }

private:
    HouseAdService& service_;
};

// An interstitial or a rewarded ad: loads after the latency, shows once per load.
template <class Interface>
class HouseAdService::FullScreenAd final : public Interface,
                                           public std::enable_shared_from_this<FullScreenAd<Interface>> {
public:
    FullScreenAd(HouseAdService& service, std::int32_t& requests) : service_(service), requests_(requests) {}

    void LoadAd(const platform::AdRequest&) override {
        ++requests_;
        service_.ScheduleLoad([self = this->shared_from_this()] {
            self->loaded_ = true;
            self->OnAdLoaded.Raise(*self, {});
        });
    }

    void Show() override {
        platform::RewardedAd* rewarded = nullptr;
        if constexpr (std::is_same_v<Interface, platform::RewardedAd>) {
            rewarded = this;
        }
        if (loaded_ && service_.ShowFullScreen(this->shared_from_this(), rewarded)) {
            loaded_ = false;
        }
    }

private:
    HouseAdService& service_;
    std::int32_t& requests_;
    bool loaded_ = false;
};

void HouseAdService::Initialize(std::function<void(const platform::InitializationStatus&)> onComplete) {
    ++counters_.initialised;
    pending_.push_back({now_, [onComplete = std::move(onComplete)] {
                            if (onComplete) {
                                onComplete(platform::InitializationStatus{});
                            }
                        }});
}

std::shared_ptr<platform::BannerView> HouseAdService::CreateBanner(const std::string&, platform::AdSize,
                                                                   platform::AdPosition) {
    return std::make_shared<Banner>(*this);
}

std::shared_ptr<platform::InterstitialAd> HouseAdService::CreateInterstitial(const std::string&) {
    return std::make_shared<FullScreenAd<platform::InterstitialAd>>(*this, counters_.interstitialRequests);
}

std::shared_ptr<platform::RewardedAd> HouseAdService::CreateRewardedAd(const std::string&) {
    return std::make_shared<FullScreenAd<platform::RewardedAd>>(*this, counters_.rewardedRequests);
}

bool HouseAdService::NextLoadFills() {
    // Spreads the successful loads evenly: a fill of 0.5 succeeds every second load, exactly.
    fillCredit_ += std::clamp(settings_.fill, 0.0, 1.0);
    if (fillCredit_ >= 1.0 - 1e-9) {
        fillCredit_ -= 1.0;
        return true;
    }
    return false;
}

void HouseAdService::ScheduleLoad(std::function<void()> onLoaded) {
    if (!NextLoadFills()) {
        return;
    }
    pending_.push_back({now_ + settings_.latency, [this, onLoaded = std::move(onLoaded)] {
                            ++counters_.loaded;
                            onLoaded();
                        }});
}

void HouseAdService::Tick(double now) {
    now_ = now;
    // Take what is due first: an action may schedule more, for a later tick.
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& pending : pending_) {
        (pending.dueAt <= now + 1e-9 ? due : later).push_back(std::move(pending));
    }
    pending_ = std::move(later);
    for (Pending& pending : due) {
        pending.action();
    }
    UpdateCountdown();
}

void HouseAdService::Attach(AdLayer layer) {
    layer_ = std::move(layer);
    ShowCardTexts();
}

void HouseAdService::UseTexts(Texts texts) {
    texts_ = std::move(texts);
    ShowCardTexts();
    UpdateCountdown();
}

std::size_t HouseAdService::NextCard() { return nextCard_++; }

// The cards go round in turn, counted across languages, so that a new language shows the same card.
void HouseAdService::ShowCardTexts() {
    const std::size_t count = texts_.cards.size();
    if (bannerCard_ && count > 0) {
        const Card& card = texts_.cards[*bannerCard_ % count];
        SetText(layer_.banner, card.banner);
        if (layer_.bannerTarget) {
            layer_.bannerTarget(card.target);
        }
    }
    if (fullScreenCard_ && count > 0) {
        SetText(layer_.overlay, texts_.cards[*fullScreenCard_ % count].fullScreen);
    }
    if (layer_.close != nullptr) {
        // Once the reward is earned, the close button says where it leads, and its caption names it.
        layer_.close->SetText(Earned() ? texts_.closeEarned : texts_.close);
        layer_.close->Owner().SetAccessibleName(Earned() ? platform::Text{} : texts_.closeName);
    }
    if (layer_.overlay != nullptr) {
        layer_.overlay->SetAccessibleName(texts_.dialog);
    }
}

void HouseAdService::Announce(const platform::Text& message) const {
    if (layer_.announce && !message.empty()) {
        layer_.announce(message);
    }
}

void HouseAdService::ShowBanner(const std::shared_ptr<Banner>& banner) {
    shownBanner_ = banner; // the newest loaded banner replaces the one on screen
    bannerCard_ = NextCard();
    ShowCardTexts();
    if (layer_.banner != nullptr) {
        layer_.banner->SetActive(true);
    }
}

bool HouseAdService::ShowFullScreen(std::shared_ptr<platform::Ad> ad, platform::RewardedAd* rewarded) {
    if (fullScreen_) {
        return false; // one full-screen ad at a time; a second show of any ad is refused
    }
    fullScreen_ = FullScreen{std::move(ad), rewarded, now_, now_ + settings_.rewardedDuration, false};
    fullScreenCard_ = NextCard();
    ShowCardTexts();
    if (layer_.overlay != nullptr) {
        layer_.overlay->SetActive(true);
    }
    if (rewarded != nullptr) {
        const int seconds = static_cast<int>(std::ceil(settings_.rewardedDuration - 1e-9));
        Announce(texts_.playing(seconds));
    }
    UpdateCountdown();
    return true;
}

void HouseAdService::UpdateCountdown() {
    if (!fullScreen_ || layer_.countdown == nullptr) {
        return;
    }
    FullScreen& shown = *fullScreen_;
    if (shown.rewarded == nullptr) {
        layer_.countdown->SetText(platform::Text{});
        return;
    }
    if (!shown.rewardGranted && now_ + 1e-9 >= shown.rewardAt) {
        shown.rewardGranted = true;
        ++counters_.rewards;
        layer_.countdown->SetText(texts_.rewardEarned);
        ShowCardTexts();
        ShowPlaying();
        Announce(texts_.earned);
        shown.rewarded->OnUserEarnedReward.Raise(*shown.rewarded, platform::Reward{"hint", 1});
        return;
    }
    ShowPlaying();
    if (!shown.rewardGranted) {
        const int seconds = static_cast<int>(std::ceil(shown.rewardAt - now_ - 1e-9));
        layer_.countdown->SetText(texts_.countdown(seconds));
    } else {
        layer_.countdown->SetText(texts_.rewardEarned);
    }
}

void HouseAdService::ShowPlaying() {
    if (!layer_.playing) {
        return;
    }
    if (!fullScreen_ || fullScreen_->rewarded == nullptr) {
        layer_.playing(std::nullopt);
        return;
    }
    const FullScreen& shown = *fullScreen_;
    const double length = shown.rewardAt - shown.shownAt;
    const double share =
        shown.rewardGranted || length <= 0 ? 1.0 : std::clamp((now_ - shown.shownAt) / length, 0.0, 1.0);
    layer_.playing(Playing{.share = share, .seconds = now_ - shown.shownAt, .earned = shown.rewardGranted});
}

void HouseAdService::CloseShownAd() {
    if (!fullScreen_) {
        return;
    }
    FullScreen shown = std::move(*fullScreen_);
    fullScreen_.reset();
    ShowPlaying();
    ShowCardTexts();
    if (layer_.overlay != nullptr) {
        layer_.overlay->SetActive(false);
    }
    if (shown.rewarded != nullptr) {
        shown.rewarded->OnAdClosed.Raise(*shown.rewarded, {});
    }
}

platform::StateSection HouseAdService::Snapshot() const {
    return {"ads",
            {{"initialised", counters_.initialised},
             {"bannerRequests", counters_.bannerRequests},
             {"interstitialRequests", counters_.interstitialRequests},
             {"rewardedRequests", counters_.rewardedRequests},
             {"loaded", counters_.loaded},
             {"rewards", counters_.rewards}}};
}

} // namespace hangman::houseads
