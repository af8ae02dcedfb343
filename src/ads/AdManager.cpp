// SPDX-License-Identifier: MIT
#include "ads/AdManager.hpp"

#include "rounds/RoundRewardedAd.hpp"

namespace hangman::ads {

AdManager::AdManager(platform::SceneHost& host, platform::AdService& ads, platform::AdUnits units)
    : Controller(host), ads_(ads), units_(std::move(units)) {}

void AdManager::Start() {
    ads_.Initialize([](const platform::InitializationStatus&) {});
    RequestBanner();
}

void AdManager::RequestBanner() {
    bannerView = ads_.CreateBanner(units_.banner, platform::kStandardBanner, platform::AdPosition::Top);
    bannerView->LoadAd(ads_.BuildDefaultRequest());
}

void AdManager::RequestInterstitial() {
    interstitial = ads_.CreateInterstitial(units_.banner);
    interstitial->LoadAd(ads_.BuildDefaultRequest());
    // Attached after the load call; the service reports a load only once that call has returned.
    subscriptions_.push_back(
        interstitial->OnAdLoaded.Connect([this](platform::Ad& sender, const platform::AdEventArgs& args) {
            Interstitial_OnAdLoaded(sender, args);
        }));
}

void AdManager::Interstitial_OnAdLoaded(platform::Ad&, const platform::AdEventArgs&) { interstitial->Show(); }

void AdManager::CreateAndLoadRewardedAd() {
    rewardedAd = rounds::CreateAndLoadRewarded(ads_, units_.rewarded, *this, subscriptions_);
}

void AdManager::RewardedAd_OnAdLoaded(platform::Ad& sender, const platform::AdEventArgs&) {
    // An ad this manager no longer holds was dropped: its events stop here.
    if (&sender != rewardedAd.get()) {
        return;
    }
    rewardedAd->Show();
    RewardedProgressChanged.Raise(RewardedProgress::Loaded);
}

void AdManager::RewardedAd_OnUserEarnedReward(platform::Ad&, const platform::Reward&) {
    reward->Owner().SetActive(false);
    descriptionTXT->Owner().SetActive(true);
    RewardedProgressChanged.Raise(RewardedProgress::Earned);
}

void AdManager::RewardedAd_OnAdClosed(platform::Ad&, const platform::AdEventArgs&) {
    RewardedProgressChanged.Raise(RewardedProgress::Closed);
}

} // namespace hangman::ads
