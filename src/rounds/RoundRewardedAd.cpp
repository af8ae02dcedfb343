#include "rounds/RoundRewardedAd.hpp"

namespace hangman::rounds {

std::shared_ptr<platform::RewardedAd> CreateAndLoadRewarded(platform::AdService& ads,
                                                            const std::string& adUnit,
                                                            RewardedAdHandlers handlers,
                                                            std::vector<platform::Subscription>& keep) {
    std::shared_ptr<platform::RewardedAd> ad = ads.CreateRewardedAd(adUnit);
    keep.push_back(ad->OnAdLoaded.Connect(std::move(handlers.loaded)));
    keep.push_back(ad->OnUserEarnedReward.Connect(std::move(handlers.earned)));
    keep.push_back(ad->OnAdClosed.Connect(std::move(handlers.closed)));
    ad->LoadAd(ads.BuildDefaultRequest());
    return ad;
}

void RoundRewardedAd::CreateAndLoadRewardedAd() {
    // The handle is assigned before any event can come: the service never reports during the load call.
    rewardedAd = CreateAndLoadRewarded(ads_, units_.rewarded,
                                       {[this](platform::Ad& sender, const platform::AdEventArgs& args) {
                                            RewardedAd_OnAdLoaded(sender, args);
                                        },
                                        [this](platform::Ad& sender, const platform::Reward& reward) {
                                            RewardedAd_OnUserEarnedReward(sender, reward);
                                        },
                                        [this](platform::Ad& sender, const platform::AdEventArgs& args) {
                                            RewardedAd_OnAdClosed(sender, args);
                                        }},
                                       subscriptions_);
}

void RoundRewardedAd::RewardedAd_OnAdLoaded(platform::Ad&, const platform::AdEventArgs&) {
    rewardedAd->Show();
}

void RoundRewardedAd::RewardedAd_OnUserEarnedReward(platform::Ad&, const platform::Reward&) {}

void RoundRewardedAd::RewardedAd_OnAdClosed(platform::Ad&, const platform::AdEventArgs&) {}

} // namespace hangman::rounds
