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

} // namespace
} // namespace hangman::engine
