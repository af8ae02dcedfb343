// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AdService.hpp"

#include <memory>
#include <string>
#include <vector>

namespace hangman::rounds {

// Creates a rewarded ad, attaches the owner's handlers in this order, RewardedAd_OnAdLoaded,
// RewardedAd_OnUserEarnedReward and RewardedAd_OnAdClosed (their subscriptions go into keep, which the
// owner holds), and loads it with a default request.
template <class Owner>
std::shared_ptr<platform::RewardedAd> CreateAndLoadRewarded(platform::AdService& ads,
                                                            const std::string& adUnit, Owner& owner,
                                                            std::vector<platform::Subscription>& keep) {
    std::shared_ptr<platform::RewardedAd> ad = ads.CreateRewardedAd(adUnit);
    keep.push_back(ad->OnAdLoaded.Connect([&owner](platform::Ad& sender, const platform::AdEventArgs& args) {
        owner.RewardedAd_OnAdLoaded(sender, args);
    }));
    keep.push_back(
        ad->OnUserEarnedReward.Connect([&owner](platform::Ad& sender, const platform::Reward& earned) {
            owner.RewardedAd_OnUserEarnedReward(sender, earned);
        }));
    keep.push_back(ad->OnAdClosed.Connect([&owner](platform::Ad& sender, const platform::AdEventArgs& args) {
        owner.RewardedAd_OnAdClosed(sender, args);
    }));
    ad->LoadAd(ads.BuildDefaultRequest());
    return ad;
}

// The rewarded ad that every round controller can request on its own. No control is bound to it, and
// its reward does nothing: the scene's AdManager is what reveals the hint.
class RoundRewardedAd {
public:
    RoundRewardedAd(platform::AdService& ads, platform::AdUnits units)
        : ads_(ads), units_(std::move(units)) {}

    void CreateAndLoadRewardedAd();
    void RewardedAd_OnAdLoaded(platform::Ad& sender, const platform::AdEventArgs& args);
    void RewardedAd_OnUserEarnedReward(platform::Ad& sender, const platform::Reward& reward);
    void RewardedAd_OnAdClosed(platform::Ad& sender, const platform::AdEventArgs& args);

private:
    platform::AdService& ads_;
    platform::AdUnits units_;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    std::vector<platform::Subscription> subscriptions_;
};

} // namespace hangman::rounds
