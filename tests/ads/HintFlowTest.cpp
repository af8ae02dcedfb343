// SPDX-License-Identifier: MIT
#include "ads/HintFlow.hpp"
#include "ads/AdManager.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

constexpr int kLatencyFrames = 30;   // 0.5 s
constexpr int kDurationFrames = 300; // 5 s

std::int32_t Counter(const platform::StateSection& ads, const std::string& name) {
    for (const auto& field : ads.fields) {
        if (field.name == name) {
            return std::get<std::int32_t>(field.value);
        }
    }
    throw std::runtime_error("no counter " + name);
}

class HintFlow : public GameFixture {
protected:
    explicit HintFlow(houseads::Settings settings = {}) : GameFixture(settings) {}

    std::int32_t Ads(const std::string& name) { return Counter(houseAds.Service().Snapshot(), name); }
    std::string HintState() {
        const bool button = Visible("HintButton");
        const bool label = Visible("HintLabel");
        if (button && !label) {
            return "locked";
        }
        if (!button && label) {
            return "revealed";
        }
        return !button && !label ? "dismissed" : "both shown";
    }
};

TEST_F(HintFlow, LockedRevealedDismissedAndLockedAgain) {
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kStiff});
    EXPECT_EQ(HintState(), "locked");
    Press("HintButton");
    EXPECT_FALSE(Visible("AdOverlay")) << "loads are reported later, never in the call";
    Frames(kLatencyFrames);
    EXPECT_TRUE(Visible("AdOverlay"));
    EXPECT_EQ(Text("AdCountdownLabel"), "Reward in 5 s");
    EXPECT_FALSE(Pressable("HintButton")) << "nothing under a full-screen ad can be pressed";
    EXPECT_FALSE(engine.PressKey(platform::Key{'a'}));
    EXPECT_TRUE(Pressable("AdCloseButton")) << "the close button is there from the start";
    Frames(kDurationFrames - 1);
    EXPECT_EQ(HintState(), "locked");
    EXPECT_EQ(Text("AdCountdownLabel"), "Reward in 1 s");
    Frames(1);
    EXPECT_EQ(HintState(), "revealed");
    EXPECT_TRUE(Visible("AdOverlay")) << "the ad waits to be closed";
    EXPECT_TRUE(engine.PressKey(platform::Key::Escape)) << "Escape closes the ad";
    EXPECT_FALSE(Visible("AdOverlay"));
    EXPECT_EQ(Text("HintLabel"),
              "A compound which, when combined with an alkali or a metal, forms a salt. Usually a "
              "sour-tasting, corrosive substance.");
    Press("HideHintButton");
    EXPECT_EQ(HintState(), "dismissed");
    Press("NewRoundButton");
    EXPECT_EQ(HintState(), "locked");
    EXPECT_EQ(Text("HintLabel"), "Not easily bent or changed in shape; rigid.");
    EXPECT_EQ(Ads("rewardedRequests"), 1);
    EXPECT_EQ(Ads("rewards"), 1);
}

TEST_F(HintFlow, ClosingBeforeTheEndGrantsNothing) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    Press("HintButton");
    Frames(kLatencyFrames + 60);
    Press("AdCloseButton");
    Frames(kDurationFrames);
    EXPECT_EQ(HintState(), "locked");
    EXPECT_EQ(Ads("rewards"), 0);
    EXPECT_TRUE(Pressable("HintButton")) << "the player may ask again";
}

TEST_F(HintFlow, ASecondTapWhileTheAdLoadsRequestsNothingMore) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    EXPECT_EQ(Text("HintButton"), "Loading ad\u2026");
    Press("HintButton");
    Frames(kLatencyFrames + kDurationFrames);
    EXPECT_EQ(Ads("rewardedRequests"), 1);
    EXPECT_EQ(Ads("rewards"), 1);
    EXPECT_EQ(HintState(), "revealed");
    Press("AdCloseButton");
    EXPECT_FALSE(Visible("AdOverlay"));
}

TEST_F(HintFlow, AnEarnedHintHiddenCanBeShownAgainUntilTheRoundEnds) {
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kStiff});
    Press("HintButton");
    Frames(kLatencyFrames + kDurationFrames);
    Press("AdCloseButton");
    EXPECT_FALSE(Visible("ShowHintButton")) << "the hint is on show";
    Press("HideHintButton");
    Frames(1);
    EXPECT_EQ(HintState(), "dismissed");
    EXPECT_TRUE(Visible("ShowHintButton"));
    Press("ShowHintButton");
    EXPECT_EQ(HintState(), "revealed");
    EXPECT_FALSE(Visible("ShowHintButton"));
    EXPECT_EQ(Ads("rewardedRequests"), 1) << "no second ad for the same round";
    Press("NewRoundButton");
    Frames(1);
    EXPECT_EQ(HintState(), "locked");
    EXPECT_FALSE(Visible("ShowHintButton")) << "a new round's hint is earned anew";
}

TEST_F(HintFlow, AnAdClosedBeforeItsEndSaysTheHintNeedsTheWholeAd) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Frames(kLatencyFrames + 60);
    Press("AdCloseButton");
    EXPECT_EQ(HintState(), "locked");
    EXPECT_EQ(Text("HintButton"), "Watch the whole ad for the hint \u25B6");
    Press("HintButton");
    EXPECT_EQ(Text("HintButton"), "Loading ad\u2026");
    EXPECT_EQ(Ads("rewardedRequests"), 2);
}

class EmptyAdInventory : public HintFlow {
protected:
    EmptyAdInventory() : HintFlow({.latency = 0.5, .fill = 0.0, .rewardedDuration = 5.0}) {}
};

TEST_F(EmptyAdInventory, TellsThePlayerWhenNoAdComesAndLetsThemTryAgain) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    Press("HintButton");
    EXPECT_EQ(Text("HintButton"), "Reklám betöltése\u2026");
    Frames(static_cast<int>(ads::HintFlow::kNoAdSeconds * 60) - 1);
    EXPECT_EQ(Text("HintButton"), "Reklám betöltése\u2026");
    Frames(1);
    EXPECT_EQ(Text("HintButton"), "Most nincs reklám. Koppints ide, és próbáld újra.");
    EXPECT_TRUE(Pressable("HintButton"));
    // A tap soon after waits for the request made; one once that request is given up asks again.
    Press("HintButton");
    EXPECT_EQ(Text("HintButton"), "Reklám betöltése\u2026");
    EXPECT_EQ(Ads("rewardedRequests"), 1);
    Frames(static_cast<int>((ads::HintFlow::kKeepRequestSeconds - ads::HintFlow::kNoAdSeconds) * 60));
    EXPECT_EQ(Text("HintButton"), "Most nincs reklám. Koppints ide, és próbáld újra.");
    Press("HintButton");
    EXPECT_EQ(Ads("rewardedRequests"), 2);
    EXPECT_EQ(HintState(), "locked");
}

class SlowAdService : public HintFlow {
protected:
    SlowAdService() : HintFlow({.latency = 6.0, .fill = 1.0, .rewardedDuration = 5.0}) {}
};

// An ad that takes longer than the player is told to wait: a tap again keeps the request, and the ad
// shows as soon as it loads, the button and the live region saying the same.
TEST_F(SlowAdService, ATapAfterNoAdKeepsTheRequestAndTheAdShowsWhenItLoads) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Frames(static_cast<int>(ads::HintFlow::kNoAdSeconds * 60));
    EXPECT_EQ(Text("HintButton"), "No ad right now. Tap to try again.");
    Frames(12);
    Press("HintButton");
    EXPECT_EQ(Text("HintButton"), "Loading ad\u2026");
    EXPECT_EQ(platform::ToUtf8(engine.Announcement()), "Loading ad\u2026");
    Frames(6 * 60 - static_cast<int>(ads::HintFlow::kNoAdSeconds * 60) - 13);
    EXPECT_FALSE(Visible("AdOverlay"));
    Frames(1);
    EXPECT_TRUE(Visible("AdOverlay")) << "at 6 s, when the first request loads";
    EXPECT_EQ(Ads("rewardedRequests"), 1);
    Frames(5 * 60);
    EXPECT_EQ(HintState(), "revealed");
    Press("AdCloseButton");
    Frames(20 * 60);
    EXPECT_FALSE(Visible("AdOverlay")) << "no second ad comes";
    EXPECT_EQ(Text("HintButton"), "Hint \u25B6 watch an ad");
}

TEST_F(EmptyAdInventory, AFailedLoadLeavesTheHintLocked) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Frames(kLatencyFrames + kDurationFrames);
    EXPECT_EQ(HintState(), "locked");
    EXPECT_FALSE(Visible("AdOverlay"));
    EXPECT_FALSE(Visible("BannerAd"));
    EXPECT_EQ(Ads("loaded"), 0);
    EXPECT_EQ(Ads("rewardedRequests"), 1);
}

TEST_F(HintFlow, ARewardAfterANewRoundRevealsTheNewHint) {
    Open(SceneIndex::HungarianLetters, {hungarian::kKeskeny, hungarian::kFeszes});
    Press("HintButton");
    Press("NewRoundButton");
    Frames(kLatencyFrames + kDurationFrames);
    EXPECT_EQ(HintState(), "revealed");
    EXPECT_EQ(Text("HintLabel"), "A laza ellentéte.");
}

TEST_F(HintFlow, EverySceneStartRequestsOneMoreBanner) {
    Open(SceneIndex::Menu, {english::kAcid, english::kAcid});
    EXPECT_EQ(Ads("initialised"), 1);
    EXPECT_EQ(Ads("bannerRequests"), 1);
    EXPECT_FALSE(Visible("BannerAd"));
    Frames(kLatencyFrames);
    EXPECT_TRUE(Visible("BannerAd"));
    const std::string first = Text("BannerAd");
    Press("EnglishButton");
    Press("EnglishLetterButton");
    Press("MenuButton");
    EXPECT_EQ(Ads("initialised"), 3);
    EXPECT_EQ(Ads("bannerRequests"), 3);
    EXPECT_TRUE(Visible("BannerAd")) << "the last banner stays until a newer one loads";
    Frames(kLatencyFrames);
    EXPECT_EQ(Ads("loaded"), 3);
    EXPECT_NE(Text("BannerAd"), first) << "the newest banner replaced it";
}

TEST_F(HintFlow, AnAdThatLoadsAfterItsSceneHasGoneIsDropped) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Press("MenuButton");
    Frames(kLatencyFrames + kDurationFrames);
    EXPECT_EQ(engine.Current().BuildIndex(), 0);
    EXPECT_EQ(Ads("loaded"), 3) << "two banners and the rewarded ad";
    EXPECT_FALSE(Visible("AdOverlay")) << "nobody was left to show it";
    EXPECT_EQ(Ads("rewards"), 0);
}

TEST_F(HintFlow, AnInterstitialShowsOnceLoadedWithACloseButtonAndNoCountdown) {
    Open(SceneIndex::Menu, {});
    auto& manager = ControllerOf<ads::AdManager>();
    manager.RequestInterstitial();
    manager.RequestInterstitial();
    Frames(kLatencyFrames);
    EXPECT_EQ(Ads("interstitialRequests"), 2);
    EXPECT_TRUE(Visible("AdOverlay"));
    EXPECT_EQ(Text("AdCountdownLabel"), "");
    EXPECT_FALSE(Pressable("EnglishButton"));
    Press("AdCloseButton");
    EXPECT_FALSE(Visible("AdOverlay")) << "the older interstitial's load showed the newer one, once";
    EXPECT_TRUE(Pressable("EnglishButton"));
}

class SilentAdService : public HintFlow {
protected:
    SilentAdService() : HintFlow({.latency = 1e9, .fill = 1.0, .rewardedDuration = 5.0}) {}
};

TEST_F(SilentAdService, AServiceThatNeverAnswersLeavesTheGamePlayable) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Press("HintButton");
    Frames(600);
    EXPECT_EQ(HintState(), "locked");
    EXPECT_FALSE(Visible("BannerAd"));
    Guess("acid");
    Frames(1);
    EXPECT_EQ(Text("ResultLabel"), "Clever!\n You win!");
}

class HalfFilled : public HintFlow {
protected:
    HalfFilled() : HintFlow({.latency = 0.5, .fill = 0.5, .rewardedDuration = 5.0}) {}
};

TEST_F(HalfFilled, EverySecondLoadSucceeds) {
    Open(SceneIndex::EnglishLetters, {english::kAcid}); // the banner's load does not fill
    Press("HintButton");
    Frames(kLatencyFrames);
    EXPECT_TRUE(Visible("AdOverlay"));
    EXPECT_EQ(Ads("loaded"), 1);
}

} // namespace
} // namespace hangman::testing
