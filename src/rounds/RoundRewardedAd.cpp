// SPDX-License-Identifier: MIT
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::rounds {

void RoundRewardedAd::CreateAndLoadRewardedAd() {
    // The handle is assigned before any event can come: the service never reports during the load call.
    rewardedAd = CreateAndLoadRewarded(ads_, units_.rewarded, *this, subscriptions_);
}

void RoundRewardedAd::RewardedAd_OnAdLoaded(platform::Ad&, const platform::AdEventArgs&) {
    rewardedAd->Show();
}

void RoundRewardedAd::RewardedAd_OnUserEarnedReward(platform::Ad&, const platform::Reward&) {}

void RoundRewardedAd::RewardedAd_OnAdClosed(platform::Ad&, const platform::AdEventArgs&) {}

} // namespace hangman::rounds
