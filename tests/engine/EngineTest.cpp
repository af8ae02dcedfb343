// SPDX-License-Identifier: MIT
#include "engine/Engine.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hangman::engine {
namespace {

// Writes every hook call into a shared journal.
class Recorder final : public platform::Controller {
public:
    Recorder(platform::SceneHost& host, std::vector<std::string>& journal, std::string name)
        : Controller(host), journal_(journal), name_(std::move(name)) {}
    ~Recorder() override { journal_.push_back(name_ + ".gone"); }

    void Awake() override { journal_.push_back(name_ + ".awake"); }
    void Start() override { journal_.push_back(name_ + ".start"); }
    void Update() override { journal_.push_back(name_ + ".update"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
        : engine(Table(), clock, random, [this](LogLevel level, std::string_view line) {
              if (level == LogLevel::Warning) {
                  warnings.emplace_back(line);
              }
          }) {}

    SceneTable Table() {
        SceneLayout round = [this](SceneBuilder& builder) {
            builder.Add("Outside", "", {}).AddButton();
            builder.Add("Panel", "", {.modal = true}).SetActive(false);
            builder.Add("Inside", "Panel", {}).AddButton();
            builder.Add("Above", "", {}).AddButton();
            builder.Add("Layer", "", {.keyboardLayer = true}).SetActive(false);
            builder.Add("Key", "Layer", {}).AddButton();
            builder.GetScene().BindKey(platform::Key{'k'}, {"Outside", "Inside"});
            builder.GetScene().BindKey(platform::Key{'x'}, {"Key"});
            builder.AddController<Recorder>(journal, "a");
            builder.AddController<Recorder>(journal, "b");
            builder.OnPress("Outside", [this] { engine.LoadScene(nextScene); });
        };
        return {{1, round}, {2, round}};
    }

    VirtualClock clock;
    testing::ScriptedRandom random;
    std::vector<std::string> journal;
    std::vector<std::string> warnings;
    int nextScene = 2;
    Engine engine;
};

TEST_F(EngineTest, RunsEveryCreationHookBeforeAnyStartHookThenUpdatesInSceneOrder) {
    engine.Open(1);
    engine.RunFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(EngineTest, AppliesALoadAfterTheHandlerAndDropsTheOldSceneFirst) {
    engine.Open(1);
    journal.clear();
    EXPECT_EQ(engine.Press("Outside"), Engine::PressResult::Pressed);
    EXPECT_EQ(engine.Current().BuildIndex(), 2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.gone", "b.gone", "a.awake", "b.awake", "a.start", "b.start"}));
}

TEST_F(EngineTest, AQueuedPressLoadsAtTheEndOfTheFrame) {
    engine.Open(1);
    engine.QueuePress("Outside");
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal.front(), "a.update") << "the frame finishes in the old scene";
    EXPECT_EQ(engine.Current().BuildIndex(), 2);
}

TEST_F(EngineTest, ALoadOfAMissingSceneWarnsAndStays) {
    engine.Open(1);
    nextScene = 0;
    EXPECT_EQ(engine.Press("Outside"), Engine::PressResult::Pressed);
    EXPECT_EQ(engine.Current().BuildIndex(), 1);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "no scene with build index 0 in this build; staying in scene 1");
    EXPECT_THROW(engine.Open(7), platform::SceneError);
}

TEST_F(EngineTest, TheRevisionMovesWithEveryChangeThatIsDrawnOrDescribedAndOnlyThen) {
    engine.BuildOverlay([](SceneBuilder& builder) { builder.Add("Badge", "", {}); });
    engine.Open(1);
    ObjectNode& outside = *engine.Current().FindObject("Outside");
    LabelPart& label = outside.AddLabel();
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool moves;
    };
    const std::vector<Change> changes{
        {"hidden", [&] { outside.SetActive(false); }, true},
        {"hidden again", [&] { outside.SetActive(false); }, false},
        {"marked", [&] { outside.SetMark(platform::Mark::Hit); }, true},
        {"marked again", [&] { outside.SetMark(platform::Mark::Hit); }, false},
        {"a text", [&] { label.SetText(u"a"); }, true},
        {"the same text", [&] { label.SetText(u"a"); }, false},
        {"a dimmed text", [&] { label.SetEnabled(false); }, true},
        {"not pressable", [&] { outside.ButtonPartOrNull()->SetInteractable(false); }, true},
        {"not pressable again", [&] { outside.ButtonPartOrNull()->SetInteractable(false); }, false},
        {"renamed", [&] { outside.SetAccessibleName(u"Out"); }, true},
        {"switched on", [&] { outside.SetPressed(true); }, true},
        {"moved", [&] { outside.MoveTo(40); }, true},
        {"moved where it is", [&] { outside.MoveTo(40); }, false},
        {"reshaped",
         [&] {
             outside.Reshape({0, 0, 10, 10}, 2, Anchor::Top);
         },
         true},
        {"in the overlay", [&] { engine.Overlay().FindObject("Badge")->SetActive(false); }, true},
        {"another language", [&] { engine.Current().SetLanguage("fr"); }, true},
        {"a frame", [&] { engine.RunFrame(); }, false},
        {"another scene", [&] { engine.Open(2); }, true},
    };
    for (const Change& change : changes) {
        const std::uint64_t before = engine.Revision();
        change.apply();
        EXPECT_EQ(engine.Revision() != before, change.moves) << change.what;
    }
}

TEST_F(EngineTest, FindThrowsANamedErrorForAMissingObject) {
    engine.Open(1);
    EXPECT_EQ(&engine.Find("Outside"), engine.Current().FindObject("Outside"));
    EXPECT_THROW(engine.Find("Nowhere"), platform::SceneError);
}

TEST_F(EngineTest, AModalObjectBlocksEverythingBelowItOutsideIt) {
    engine.Open(1);
    Scene& scene = engine.Current();
    EXPECT_TRUE(scene.IsPressable(*scene.FindObject("Outside")));
    EXPECT_FALSE(scene.IsPressable(*scene.FindObject("Inside"))) << "hidden with its panel";
    scene.FindObject("Panel")->SetActive(true);
    EXPECT_FALSE(scene.IsPressable(*scene.FindObject("Outside")));
    EXPECT_TRUE(scene.IsPressable(*scene.FindObject("Inside")));
    EXPECT_TRUE(scene.IsPressable(*scene.FindObject("Above")))
        << "drawn above the modal object, so not covered";
    EXPECT_EQ(engine.Press("Outside"), Engine::PressResult::NotPressable);
    EXPECT_EQ(scene.ButtonForKey(platform::Key{'k'}), scene.FindObject("Inside"))
        << "a key takes the first reachable button";
}

TEST_F(EngineTest, PressResults) {
    engine.Open(1);
    EXPECT_EQ(engine.Press("Nowhere"), Engine::PressResult::NoObject);
    EXPECT_EQ(engine.Press("Panel"), Engine::PressResult::NoButton);
    EXPECT_EQ(engine.Press("Inside"), Engine::PressResult::NotPressable);
    engine.Current().FindObject("Outside")->ButtonPartOrNull()->SetInteractable(false);
    EXPECT_EQ(engine.Press("Outside"), Engine::PressResult::NotPressable);
}

TEST_F(EngineTest, APhysicalKeyReachesAHiddenKeyboardLayerButNotAUsedKey) {
    engine.Open(1);
    Scene& scene = engine.Current();
    EXPECT_FALSE(scene.IsPressable(*scene.FindObject("Key")));
    EXPECT_EQ(scene.ButtonForKey(platform::Key{'x'}), scene.FindObject("Key"));
    scene.FindObject("Key")->ButtonPartOrNull()->SetInteractable(false);
    EXPECT_EQ(scene.ButtonForKey(platform::Key{'x'}), nullptr);
    EXPECT_EQ(scene.ButtonForKey(platform::Key{'q'}), nullptr);
}

TEST_F(EngineTest, ObjectNamesAreUniqueAndParentsMustExist) {
    Scene scene(5);
    scene.AddObject("A", "", {});
    EXPECT_THROW(scene.AddObject("A", "", {}), platform::SceneError);
    EXPECT_THROW(scene.AddObject("B", "Missing", {}), platform::SceneError);
}

TEST_F(EngineTest, SceneOrderKeepsChildrenRightAfterTheirParent) {
    Scene scene(5);
    scene.AddObject("A", "", {});
    scene.AddObject("B", "", {});
    scene.AddObject("A1", "A", {});
    scene.AddObject("A1x", "A1", {});
    scene.AddObject("A2", "A", {});
    std::vector<std::string> names;
    for (const ObjectNode* node : scene.Objects()) {
        names.push_back(node->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "A1x", "A2", "B"}));
}

TEST(SeededRandom, SameSeedSameDrawsAndAlwaysBelowTheBound) {
    SeededRandom first(42);
    SeededRandom second(42);
    for (int i = 0; i < 1000; ++i) {
        int draw = first.Below(62);
        EXPECT_EQ(draw, second.Below(62));
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 62);
    }
    EXPECT_EQ(first.Below(0), 0);
}

} // namespace
} // namespace hangman::engine
