// SPDX-License-Identifier: MIT
#include "ads/AdManager.hpp"
#include "engine/Engine.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace hangman::engine {
namespace {

// An ad service that reports every outcome from a thread of its own, through the main-thread queue.
class ThreadedAdService final : public platform::AdService {
public:
    explicit ThreadedAdService(Engine*& engine) : engine_(engine) {}
    ~ThreadedAdService() override { JoinAll(); }

    struct Rewarded final : platform::RewardedAd {
        explicit Rewarded(ThreadedAdService& service) : service(service) {}
        void LoadAd(const platform::AdRequest&) override { service.ReportFromThread(); }
        void Show() override { ++shows; }
        ThreadedAdService& service;
        std::atomic<int> shows{0};
    };

    void Initialize(std::function<void(const platform::InitializationStatus&)>) override {}
    std::shared_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdSize,
                                                       platform::AdPosition) override {
        struct NoBanner final : platform::BannerView {
            void LoadAd(const platform::AdRequest&) override {}
        };
        return std::make_shared<NoBanner>();
    }
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<platform::RewardedAd> CreateRewardedAd(const std::string&) override {
        return ads.emplace_back(std::make_shared<Rewarded>(*this));
    }

    // Reports on the newest ad, the one being loaded.
    void ReportFromThread() {
        std::weak_ptr<Rewarded> weak = ads.back();
        Engine* engine = engine_;
        threads_.emplace_back([engine, weak, gate = gate_] {
            gate.wait();
            // Loaded, then the reward, each handed to the main thread.
            engine->Post([weak] {
                if (auto ad = weak.lock()) {
                    ad->OnAdLoaded.Raise(*ad, {});
                }
            });
            engine->Post([weak] {
                if (auto ad = weak.lock()) {
                    ad->OnUserEarnedReward.Raise(*ad, platform::Reward{"hint", 1});
                }
            });
        });
    }

    // Holds back the reports until Release.
    void Hold() {
        release_ = {};
        gate_ = release_.get_future().share();
    }
    void Release() { release_.set_value(); }

    void JoinAll() {
        for (std::thread& thread : threads_) {
            thread.join();
        }
        threads_.clear();
    }

    std::vector<std::shared_ptr<Rewarded>> ads;

private:
    Engine*& engine_;
    std::promise<void> release_;
    std::shared_future<void> gate_ = [] {
        std::promise<void> open;
        open.set_value();
        return open.get_future().share();
    }();
    std::vector<std::thread> threads_;
};

class MainThreadQueueTest : public ::testing::Test {
protected:
    MainThreadQueueTest()
        : ads(enginePointer),
          engine({{1,
                   [this](SceneBuilder& builder) {
                       builder.Add("HintLabel", "", {}).AddLabel();
                       builder.Add("HintButton", "", {}).AddButton();
                       manager = &builder.AddController<ads::AdManager>(ads, platform::AdUnits{"b", "r"});
                       manager->descriptionTXT = &builder.Label("HintLabel");
                       manager->reward = &builder.ButtonOf("HintButton");
                       builder.Object("HintLabel").SetActive(false);
                   }},
                  {2, [](SceneBuilder&) {}}},
                 clock, random, [](LogLevel, std::string_view) {}) {
        enginePointer = &engine;
        engine.Open(1);
    }

    VirtualClock clock;
    testing::ScriptedRandom random;
    Engine* enginePointer = nullptr;
    ThreadedAdService ads;
    ads::AdManager* manager = nullptr;
    Engine engine;
};

TEST_F(MainThreadQueueTest, EventsFromAnotherThreadRunOnTheMainThreadAtTheNextFrame) {
    manager->CreateAndLoadRewardedAd();
    ads.JoinAll();
    EXPECT_FALSE(engine.Current().FindObject("HintLabel")->IsActive()) << "nothing runs before the frame";
    engine.RunFrame();
    EXPECT_EQ(ads.ads[0]->shows, 1);
    EXPECT_TRUE(engine.Current().FindObject("HintLabel")->IsActive());
}

TEST_F(MainThreadQueueTest, ManyThreadsPostingWhileTheLoopRuns) {
    std::atomic<int> ran{0};
    std::vector<std::thread> posters;
    posters.reserve(4);
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([this, &ran] {
            for (int i = 0; i < 250; ++i) {
                engine.Post([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
            }
        });
    }
    for (int frame = 0; frame < 50; ++frame) {
        engine.RunFrame();
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    engine.RunFrame();
    EXPECT_EQ(ran.load(), 1000);
}

TEST_F(MainThreadQueueTest, AnEventPostedAfterItsSceneHasGoneIsDropped) {
    ads.Hold();
    manager->CreateAndLoadRewardedAd();
    engine.LoadScene(2);
    engine.RunFrame();
    manager = nullptr;
    ads.Release();
    ads.JoinAll();
    engine.RunFrame(); // the posted events arrive in scene 2, with no handler left
    EXPECT_EQ(engine.Current().BuildIndex(), 2);
    EXPECT_EQ(ads.ads[0]->shows, 0);
    EXPECT_EQ(ads.ads[0]->OnAdLoaded.HandlerCount(), 0U);
}

} // namespace
} // namespace hangman::engine
