#pragma once

#include "platform/Event.hpp"

#include <functional>
#include <memory>
#include <string>

namespace hangman::platform {

// The ad-unit identifiers of a build.
struct AdUnits {
    std::string banner; // also used for interstitials
    std::string rewarded;
};

// A request with nothing added: no keywords, no extras, no test devices.
struct AdRequest {};

struct AdSize {
    int width = 0;
    int height = 0;
};
inline constexpr AdSize kStandardBanner{320, 50};

enum class AdPosition { Top, Bottom };

struct InitializationStatus {};
struct AdEventArgs {};
struct Reward {
    std::string type;
    double amount = 0;
};

// Every ad object is the sender of its own events.
class Ad {
public:
    virtual ~Ad() = default;
};

using AdEvent = Event<Ad&, const AdEventArgs&>;
using RewardEvent = Event<Ad&, const Reward&>;

// A banner shows itself once it has loaded.
class BannerView : public Ad {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
};

class InterstitialAd : public Ad {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    AdEvent OnAdLoaded;
};

class RewardedAd : public Ad {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    AdEvent OnAdLoaded;
    RewardEvent OnUserEarnedReward;
    AdEvent OnAdClosed;
};

// What the game needs of an advertising service. The game calls it on the main thread; the service
// raises every event there too, and never during the load call itself.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnit, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnit) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;
    virtual AdRequest BuildDefaultRequest() const { return AdRequest{}; }
};

} // namespace hangman::platform
