// SPDX-License-Identifier: MIT
#include "ads/HintFlow.hpp"
// The session takes any ad provider: a minimal one that never fills, plugged in through the seam only.
#include "runner/StateDump.hpp"
#include "session/AdProviderChoice.hpp"
#include "session/GameSession.hpp"
#include "support/Names.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hangman::testing {
namespace {

// Every ad it makes loads forever: nothing is ever reported.
class NeverFills final : public platform::AdService {
public:
    struct Banner final : platform::BannerView {
        void LoadAd(const platform::AdRequest&) override {}
    };
    struct Interstitial final : platform::InterstitialAd {
        void LoadAd(const platform::AdRequest&) override {}
        void Show() override {}
    };
    struct Rewarded final : platform::RewardedAd {
        void LoadAd(const platform::AdRequest&) override {}
        void Show() override {}
    };

    void Initialize(std::function<void(const platform::InitializationStatus&)>) override {}
    std::shared_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdSize,
                                                       platform::AdPosition) override {
        return std::make_shared<Banner>();
    }
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override {
        return std::make_shared<Interstitial>();
    }
    std::shared_ptr<platform::RewardedAd> CreateRewardedAd(const std::string&) override {
        ++rewardedMade;
        return std::make_shared<Rewarded>();
    }

    int rewardedMade = 0;
};

struct Session {
    explicit Session(adprovider::AdProvider provider)
        : session(
              clock, random, [](engine::LogLevel, std::string_view) {}, std::move(provider)),
          engine(session.Engine()) {}

    engine::VirtualClock clock;
    ScriptedRandom random;
    session::GameSession session;
    engine::Engine& engine;
};

TEST(AdProvider, AServiceWithoutHooksPlaysTheGameAndKeepsTheHintLocked) {
    NeverFills ads;
    Session game({.service = ads});
    game.engine.Open(BuildIndex(SceneIndex::EnglishLetters));
    ASSERT_EQ(game.engine.Press("HintButton"), engine::Engine::PressResult::Pressed);
    // Past the time the request is waited for.
    for (int frame = 0; frame < static_cast<int>(ads::HintFlow::kKeepRequestSeconds * 60) + 1; ++frame) {
        game.engine.RunFrame();
    }
    EXPECT_EQ(ads.rewardedMade, 1);
    EXPECT_FALSE(game.engine.Current().FindObject("HintLabel")->IsVisible());
    EXPECT_TRUE(game.engine.Settled()) << "a provider without a busy hook never keeps the window awake";
    const std::string dump = runner::DumpState(game.engine);
    EXPECT_EQ(dump.find("\"ads\""), std::string::npos) << "no ad section without a snapshot hook";
    EXPECT_EQ(dump.find("BannerAd"), std::string::npos) << "no ad layer without a layer hook";
}

TEST(AdProvider, EveryHookThatIsGivenIsCalled) {
    NeverFills ads;
    int ticks = 0;
    std::vector<std::string> languages;
    Session game(
        {.service = ads,
         .tick = [&ticks](double) { ++ticks; },
         .busy = [] { return true; },
         .snapshot =
             [] {
                 return platform::StateSection{"provider", {{"fills", false}}};
             },
         .layer = [](engine::SceneBuilder& builder) { builder.Add("ProviderLayer", "", {}); },
         .language = [&languages](const content::Language& language, std::span<const adprovider::GameRound>,
                                  int) { languages.emplace_back(language.name); }});
    game.engine.Open(BuildIndex(SceneIndex::HungarianBinary));
    game.engine.RunFrame();
    game.engine.RunFrame();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(game.engine.Settled());
    const std::string dump = runner::DumpState(game.engine);
    EXPECT_NE(dump.find("\"provider\":{\"fills\":false}"), std::string::npos) << dump.substr(0, 200);
    EXPECT_NE(dump.find("\"ProviderLayer\""), std::string::npos);
    game.engine.LoadScene(BuildIndex(SceneIndex::Menu));
    game.engine.RunFrame();
    EXPECT_EQ(languages, (std::vector<std::string>{"Hungarian", "English"}));
}

TEST(AdProvider, TheChosenProviderHasItsAdsAndTakesItsSettings) {
    const std::unique_ptr<adprovider::OwnedAdProvider> ads =
        session::MakeAdProvider({{"ad-fill", "", "", 0, 1, 0.0}});
    Session game(ads->Provider());
    game.engine.Open(BuildIndex(SceneIndex::EnglishLetters));
    ASSERT_EQ(game.engine.Press("HintButton"), engine::Engine::PressResult::Pressed);
    EXPECT_FALSE(game.engine.Settled()) << "a loading ad keeps the window awake";
    for (int frame = 0; frame < 60; ++frame) {
        game.engine.RunFrame();
    }
    const std::string dump = runner::DumpState(game.engine);
    EXPECT_NE(dump.find("\"ads\""), std::string::npos) << "its section of the dump";
    EXPECT_NE(dump.find("BannerAd"), std::string::npos) << "its layer";
    EXPECT_FALSE(game.engine.Current().FindObject("HintLabel")->IsVisible()) << "a fill of 0 never fills";
}

} // namespace
} // namespace hangman::testing
