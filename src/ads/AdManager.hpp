// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AdService.hpp"
#include "platform/Controller.hpp"

#include <memory>
#include <vector>

namespace hangman::ads {

// Requests the banner when its scene starts, and reveals the round's hint once the player has earned
// the reward of a rewarded ad. It meets the round only in the hint label and the hint button.
class AdManager final : public platform::Controller {
public:
    AdManager(platform::SceneHost& host, platform::AdService& ads, platform::AdUnits units);

    platform::TextLabel* descriptionTXT = nullptr;
    platform::Button* reward = nullptr;

    // What became of a rewarded ad, raised after each of the handlers below has done its work: for
    // whoever tells the player how a request goes.
    enum class RewardedProgress { Loaded, Earned, Closed };
    platform::Event<RewardedProgress> RewardedProgressChanged;

    void RequestBanner();
    void RequestInterstitial();
    void Interstitial_OnAdLoaded(platform::Ad& sender, const platform::AdEventArgs& args);
    void CreateAndLoadRewardedAd();
    void RewardedAd_OnAdLoaded(platform::Ad& sender, const platform::AdEventArgs& args);
    void RewardedAd_OnUserEarnedReward(platform::Ad& sender, const platform::Reward& earned);
    void RewardedAd_OnAdClosed(platform::Ad& sender, const platform::AdEventArgs& args);

private:
    void Start() override;

    platform::AdService& ads_;
    platform::AdUnits units_;
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    // Every handler this manager attached; they go with it.
    std::vector<platform::Subscription> subscriptions_;
};

} // namespace hangman::ads
