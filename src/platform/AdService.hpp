// SPDX-License-Identifier: MIT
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

// Every call below comes from the main thread, and every event is raised on the main thread, never
// inside the call that caused it: a service whose own code reports on another thread posts its events
// to the main thread first. An ad may be dropped by the game at any time; its events then stop.

// A banner shows itself once it has loaded.
class BannerView : public Ad {
public:
    // May be called again at any time: each call is a new request, and the newest banner that loads
    // is the one on screen. A load that does not fill shows nothing and reports nothing.
    virtual void LoadAd(const AdRequest& request) = 0;
};

class InterstitialAd : public Ad {
public:
    // Raises OnAdLoaded once the ad is ready, or nothing when no ad fills. A load while another is
    // still loading is a request of its own.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Shows the loaded ad, once per load. Before a load completes, a second time for the same load, or
    // while another full-screen ad is shown, it does nothing.
    virtual void Show() = 0;
    AdEvent OnAdLoaded;
};

class RewardedAd : public Ad {
public:
    // As for an interstitial.
    virtual void LoadAd(const AdRequest& request) = 0;
    // As for an interstitial; a shown ad ends with OnAdClosed.
    virtual void Show() = 0;
    AdEvent OnAdLoaded;
    // At most once per show, when the player has watched the whole ad, and before OnAdClosed.
    RewardEvent OnUserEarnedReward;
    // Once per show, when the player closes the ad, whether or not the reward was earned.
    AdEvent OnAdClosed;
};

// What the game needs of an advertising service.
class AdService {
public:
    virtual ~AdService() = default;

    // Called first, once; onComplete runs later, and other calls need not wait for it.
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // A banner of this size at this edge of the screen, shown once it has loaded.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnit, AdSize size,
                                                     AdPosition position) = 0;
    // A new ad that has not loaded yet; any number may exist at once.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnit) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;
    // A request with nothing added; any request the game builds may be used for any load.
    virtual AdRequest BuildDefaultRequest() const { return AdRequest{}; }
};

} // namespace hangman::platform
