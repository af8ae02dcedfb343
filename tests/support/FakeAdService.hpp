// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AdService.hpp"

#include <memory>
#include <vector>

namespace hangman::testing {

// An ad service whose ads do nothing by themselves: the test raises their events.
class FakeAdService final : public platform::AdService {
public:
    struct Banner final : platform::BannerView {
        void LoadAd(const platform::AdRequest&) override { ++loads; }
        int loads = 0;
    };
    struct Interstitial final : platform::InterstitialAd {
        void LoadAd(const platform::AdRequest&) override { ++loads; }
        void Show() override { ++shows; }
        int loads = 0;
        int shows = 0;
    };
    struct Rewarded final : platform::RewardedAd {
        void LoadAd(const platform::AdRequest&) override { ++loads; }
        void Show() override { ++shows; }
        int loads = 0;
        int shows = 0;
    };

    void Initialize(std::function<void(const platform::InitializationStatus&)>) override { ++initialised; }
    std::shared_ptr<platform::BannerView> CreateBanner(const std::string& adUnit, platform::AdSize size,
                                                       platform::AdPosition position) override {
        units.push_back(adUnit);
        bannerSizes.emplace_back(size.width, size.height);
        topBanners += position == platform::AdPosition::Top ? 1 : 0;
        return banners.emplace_back(std::make_shared<Banner>());
    }
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& adUnit) override {
        units.push_back(adUnit);
        return interstitials.emplace_back(std::make_shared<Interstitial>());
    }
    std::shared_ptr<platform::RewardedAd> CreateRewardedAd(const std::string& adUnit) override {
        units.push_back(adUnit);
        return rewarded.emplace_back(std::make_shared<Rewarded>());
    }

    int initialised = 0;
    int topBanners = 0;
    std::vector<std::string> units;
    std::vector<std::pair<int, int>> bannerSizes;
    std::vector<std::shared_ptr<Banner>> banners;
    std::vector<std::shared_ptr<Interstitial>> interstitials;
    std::vector<std::shared_ptr<Rewarded>> rewarded;
};

} // namespace hangman::testing
