// The menu, its cards, the round's cards and the ads on every canvas a player may have: nothing
// overlaps, nothing leaves the canvas, every control is large enough to tap, and the menu has no
// empty band taller than a quarter of the canvas.
#include "support/GameFixture.hpp"
#include "support/LayoutCheck.hpp"
#include "support/Names.hpp"

#include <functional>
#include <utility>

namespace hangman::testing {
namespace {

constexpr float kSmallestControl = 44;
constexpr float kLargeCloseButton = 48;
constexpr int kAdLatencyFrames = 30;
constexpr int kAdDurationFrames = 300;

struct Canvas {
    const char* name;
    float width;
    float height;
};

class CanvasSizes : public GameFixture, public ::testing::WithParamInterface<Canvas> {
protected:
    engine::Rect CanvasRect() const { return {0, 0, GetParam().width, GetParam().height}; }

    void OpenOnCanvas(SceneIndex scene, const std::vector<int>& draws) {
        engine.SetCanvasHeight(GetParam().height);
        Open(scene, draws);
    }

    // The faults of what is shown now, named after the view.
    void ExpectSound(const std::string& view) {
        const ShownLayout shown = Shown(engine);
        EXPECT_FALSE(shown.controls.empty()) << view;
        for (const auto& faults : {OverlappingControls(shown), OutsideTheCanvas(shown, CanvasRect()),
                                   ControlsShorterThan(shown, kSmallestControl)}) {
            for (const std::string& fault : faults) {
                ADD_FAILURE() << view << ": " << fault;
            }
        }
    }

    void ExpectMenuFilled(const std::string& view) {
        EXPECT_LE(LargestEmptyBand(Shown(engine), CanvasRect()), GetParam().height / 4) << view;
    }
};

TEST_P(CanvasSizes, TheMenuFillsTheCanvasWithItsPanelsOpenOrClosed) {
    OpenOnCanvas(SceneIndex::Menu, {});
    Frames(1);
    ExpectSound("menu");
    ExpectMenuFilled("menu");
    EXPECT_TRUE(Visible("MenuPicture")) << "the picture stands where the panels open";
    Press("EnglishButton");
    EXPECT_FALSE(Visible("MenuPicture"));
    ExpectSound("English panel");
    ExpectMenuFilled("English panel");
    Press("HungarianButton");
    ExpectSound("both panels");
    ExpectMenuFilled("both panels");
    Press("HungarianBackButton");
    EXPECT_TRUE(Visible("MenuPicture")) << "back shows the picture again";
    Press("StatsButton");
    ExpectSound("statistics card");
}

// Each step goes on from where the one before left off.
TEST_P(CanvasSizes, EveryCardAndAdFits) {
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"code card",
         [this] {
             OpenOnCanvas(SceneIndex::EnglishBinary, {english::kAcid});
             Press("CodeCardButton");
         }},
        {"result card",
         [this] {
             OpenOnCanvas(SceneIndex::EnglishLetters, {english::kAcid});
             Guess("befghj");
             Frames(120);
         }},
        {"banner over a round",
         [this] {
             OpenOnCanvas(SceneIndex::HungarianLetters, {hungarian::kBab});
             Frames(kAdLatencyFrames);
             EXPECT_TRUE(Visible("BannerAd"));
         }},
        {"rewarded ad",
         [this] {
             Press("HintButton");
             Frames(kAdLatencyFrames + 60);
             EXPECT_TRUE(Visible("AdOverlay"));
         }},
        {"rewarded ad, earned",
         [this] {
             Frames(kAdDurationFrames);
             EXPECT_GE(Rect("AdCloseButton").h, kLargeCloseButton);
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        ExpectSound(name);
    }
}

const auto kCanvases =
    ::testing::Values(Canvas{"Portrait360x640", 360, 640}, Canvas{"Portrait360x800", 360, 800});
const auto kCanvasName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Phones, CanvasSizes, kCanvases, kCanvasName);

} // namespace
} // namespace hangman::testing
