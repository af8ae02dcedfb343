// SPDX-License-Identifier: MIT
#include "engine/Engine.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hangman::engine {
namespace {

// Starts a two-step routine each time it is told to, writing each step into the journal.
class Waiter final : public platform::Controller {
public:
    Waiter(platform::SceneHost& host, std::vector<std::string>& journal)
        : Controller(host), journal_(journal) {}

    void Begin(std::string tag) { Host().StartRoutine(Steps(std::move(tag))); }

private:
    platform::Routine Steps(std::string tag) {
        journal_.push_back(tag + ".first");
        co_await platform::WaitSeconds{2.0};
        journal_.push_back(tag + ".second");
    }

    std::vector<std::string>& journal_;
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest()
        : engine({{1, [this](SceneBuilder& builder) { waiter = &builder.AddController<Waiter>(journal); }},
                  {2, [](SceneBuilder&) {}}},
                 clock, random, [](LogLevel, std::string_view) {}) {
        engine.Open(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame();
        }
    }

    VirtualClock clock;
    testing::ScriptedRandom random;
    std::vector<std::string> journal;
    Waiter* waiter = nullptr;
    Engine engine;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndTheSecondAfterTwoSeconds) {
    waiter->Begin("a");
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
    Frames(119);
    EXPECT_EQ(journal.size(), 1U);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.second"}));
    EXPECT_EQ(engine.Current().RoutineCount(), 0U);
}

TEST_F(RoutineTest, EachRoutineKeepsItsOwnTime) {
    waiter->Begin("a");
    Frames(60);
    waiter->Begin("b");
    Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first", "a.second"}));
    Frames(60);
    EXPECT_EQ(journal.back(), "b.second");
}

TEST_F(RoutineTest, ASceneThatGoesTakesItsRoutinesWithIt) {
    waiter->Begin("a");
    engine.LoadScene(2);
    Frames(1);
    EXPECT_EQ(engine.Current().BuildIndex(), 2);
    Frames(200);
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
}

// Writes into the journal when it goes.
class Farewell {
public:
    Farewell(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    Farewell(const Farewell&) = delete;
    Farewell& operator=(const Farewell&) = delete;
    ~Farewell() { journal_.push_back(name_ + ".gone"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// Holds a routine that waits long past the end of the test.
class Keeper final : public platform::Controller {
public:
    Keeper(platform::SceneHost& host, std::vector<std::string>& journal, std::string name)
        : Controller(host), journal_(journal), name_(std::move(name)) {}
    ~Keeper() override { journal_.push_back(name_ + ".gone"); }
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    void Start() override { Host().StartRoutine(Hold()); }

private:
    platform::Routine Hold() {
        const Farewell farewell(journal_, name_ + ".routine");
        co_await platform::WaitSeconds{100.0};
    }

    std::vector<std::string>& journal_;
    std::string name_;
};

TEST(SceneTeardownTest, RoutinesGoFirstThenTheControllersInTheOrderTheyWereMade) {
    std::vector<std::string> journal;
    VirtualClock clock;
    testing::ScriptedRandom random;
    Engine engine({{1,
                    [&journal](SceneBuilder& builder) {
                        builder.AddController<Keeper>(journal, "a");
                        builder.AddController<Keeper>(journal, "b");
                        builder.AddController<Keeper>(journal, "c");
                    }},
                   {2, [](SceneBuilder&) {}}},
                  clock, random, [](LogLevel, std::string_view) {});
    engine.Open(1);
    engine.LoadScene(2);
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.routine.gone", "b.routine.gone", "c.routine.gone",
                                                 "a.gone", "b.gone", "c.gone"}));
}

} // namespace
} // namespace hangman::engine
