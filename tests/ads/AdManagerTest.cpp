// SPDX-License-Identifier: MIT
#include "ads/AdManager.hpp"
#include "engine/Engine.hpp"
#include "support/FakeAdService.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

namespace hangman::ads {
namespace {

using testing::FakeAdService;

// A scene with nothing but the hint label, the hint button and an AdManager on a fake service.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest()
        : engine({{1, [this](engine::SceneBuilder& builder) { Build(builder); }},
                  {2, [](engine::SceneBuilder&) {}}},
                 clock, random, [](engine::LogLevel, std::string_view) {}) {
        engine.Open(1);
    }

    void Build(engine::SceneBuilder& builder) {
        builder.Add("HintLabel", "", {}).AddLabel();
        builder.Add("HintButton", "", {}).AddButton();
        manager = &builder.AddController<AdManager>(ads, platform::AdUnits{"unit-banner", "unit-rewarded"});
        manager->descriptionTXT = &builder.Label("HintLabel");
        manager->reward = &builder.ButtonOf("HintButton");
        builder.Object("HintLabel").SetActive(false);
    }

    bool Visible(const char* name) { return engine.Current().FindObject(name)->IsVisible(); }

    engine::VirtualClock clock;
    testing::ScriptedRandom random;
    FakeAdService ads;
    AdManager* manager = nullptr;
    engine::Engine engine;
};

TEST_F(AdManagerTest, StartInitialisesAndRequestsATopBannerWithTheBannerUnit) {
    EXPECT_EQ(ads.initialised, 1);
    ASSERT_EQ(ads.banners.size(), 1U);
    EXPECT_EQ(ads.banners[0]->loads, 1);
    EXPECT_EQ(ads.bannerSizes[0], std::make_pair(320, 50));
    EXPECT_EQ(ads.topBanners, 1);
    EXPECT_EQ(ads.units, std::vector<std::string>{"unit-banner"});
}

TEST_F(AdManagerTest, AnyEarnedRewardRevealsTheHintEvenOfZero) {
    manager->CreateAndLoadRewardedAd();
    ASSERT_EQ(ads.rewarded.size(), 1U);
    auto& ad = *ads.rewarded[0];
    EXPECT_EQ(ads.units.back(), "unit-rewarded");
    EXPECT_EQ(ad.loads, 1);
    ad.OnAdLoaded.Raise(ad, {});
    EXPECT_EQ(ad.shows, 1);
    ad.OnUserEarnedReward.Raise(ad, platform::Reward{"coins", 0});
    EXPECT_FALSE(Visible("HintButton"));
    EXPECT_TRUE(Visible("HintLabel"));
    ad.OnUserEarnedReward.Raise(ad, platform::Reward{"hint", 3});
    EXPECT_TRUE(Visible("HintLabel")) << "a second reward leaves it revealed";
    ad.OnAdClosed.Raise(ad, {});
    EXPECT_TRUE(Visible("HintLabel"));
}

// A rewarded ad asked for again is the newest one: the load of one no longer held is dropped, as its
// events should have stopped. An interstitial's load shows the newest.
TEST_F(AdManagerTest, OnlyTheNewestRewardedRequestShowsAndAnyInterstitialLoadShowsTheNewest) {
    manager->CreateAndLoadRewardedAd();
    manager->CreateAndLoadRewardedAd();
    auto& older = *ads.rewarded[0];
    auto& newer = *ads.rewarded[1];
    older.OnAdLoaded.Raise(older, {});
    EXPECT_EQ(newer.shows, 0);
    newer.OnAdLoaded.Raise(newer, {});
    EXPECT_EQ(older.shows, 0);
    EXPECT_EQ(newer.shows, 1);

    manager->RequestInterstitial();
    manager->RequestInterstitial();
    EXPECT_EQ(ads.units.back(), "unit-banner") << "interstitials use the banner unit";
    ads.interstitials[0]->OnAdLoaded.Raise(*ads.interstitials[0], {});
    EXPECT_EQ(ads.interstitials[1]->shows, 1);
    EXPECT_EQ(ads.interstitials[0]->shows, 0);
}

TEST_F(AdManagerTest, ClosingWithoutARewardLeavesTheHintLocked) {
    manager->CreateAndLoadRewardedAd();
    auto& ad = *ads.rewarded[0];
    ad.OnAdLoaded.Raise(ad, {});
    ad.OnAdClosed.Raise(ad, {});
    EXPECT_TRUE(Visible("HintButton"));
    EXPECT_FALSE(Visible("HintLabel"));
}

TEST_F(AdManagerTest, AnEventAfterTheSceneHasGoneIsDropped) {
    manager->CreateAndLoadRewardedAd();
    std::shared_ptr<FakeAdService::Rewarded> ad = ads.rewarded[0];
    EXPECT_EQ(ad->OnUserEarnedReward.HandlerCount(), 1U);
    engine.LoadScene(2);
    engine.RunFrame();
    EXPECT_EQ(ad->OnAdLoaded.HandlerCount(), 0U);
    EXPECT_EQ(ad->OnUserEarnedReward.HandlerCount(), 0U);
    ad->OnAdLoaded.Raise(*ad, {});
    ad->OnUserEarnedReward.Raise(*ad, {});
    EXPECT_EQ(ad->shows, 0);
}

} // namespace
} // namespace hangman::ads
