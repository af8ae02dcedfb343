#pragma once

#include "platform/AdService.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hangman::rounds {

// The handlers of a rewarded ad, attached in this order: loaded, reward earned, closed.
struct RewardedAdHandlers {
    std::function<void(platform::Ad&, const platform::AdEventArgs&)> loaded;
    std::function<void(platform::Ad&, const platform::Reward&)> earned;
    std::function<void(platform::Ad&, const platform::AdEventArgs&)> closed;
};

// Creates a rewarded ad, attaches the handlers (their subscriptions go into keep) and loads it with
// a default request.
std::shared_ptr<platform::RewardedAd> CreateAndLoadRewarded(platform::AdService& ads,
                                                            const std::string& adUnit,
                                                            RewardedAdHandlers handlers,
                                                            std::vector<platform::Subscription>& keep);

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
