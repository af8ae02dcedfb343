// SPDX-License-Identifier: MIT
// The menu, its statistics card, the round's cards and the ads on every canvas a player may have:
// nothing overlaps, nothing leaves the canvas, every control is large enough to tap, no text is set in
// more lines or smaller than on the default canvas, and the menu has no empty band taller than a
// quarter of the canvas.
#include "content/Languages.hpp"
#include "frontend/Fonts.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutCheck.hpp"
#include "support/Names.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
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
constexpr Canvas kDefaultCanvas{"Default", 360, 640};

// Each view goes on from where the one before left off; the menu's views are held to fill it. Over a
// round only the texts of the card or the ad are compared, inside the object named.
struct View {
    std::string name;
    std::function<void()> reach;
    bool menu = false;
    std::string textsIn{};
};

using SetTextsByView = std::map<std::string, std::map<std::string, SetText>>;

class MenuCardsAndAds : public GameFixture, public ::testing::WithParamInterface<Canvas> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        const std::optional<std::string> regular =
            frontend::FindFontFile("DejaVu Sans", view::FontWeight::Regular);
        const std::optional<std::string> bold = frontend::FindFontFile("DejaVu Sans", view::FontWeight::Bold);
        ASSERT_TRUE(regular && bold) << "DejaVu Sans is not installed";
        fonts_ = std::make_unique<frontend::FontCache>(frontend::FontFiles{*regular, *bold});
        measure_ = std::make_unique<frontend::FontMeasure>(*fonts_);
    }

    void OpenOnCanvas(SceneIndex scene, const std::vector<int>& draws) {
        engine.SetCanvasSize({canvas_.width, canvas_.height});
        Open(scene, draws);
    }

    std::vector<View> Views() {
        return {
            {"menu", [this] { OpenOnCanvas(SceneIndex::Menu, {}); }, true},
            {"English panel", [this] { Press("EnglishButton"); }, true},
            {"both panels", [this] { Press("HungarianButton"); }, true},
            {"statistics card", [this] { Press("StatsButton"); }},
            {"code card",
             [this] {
                 OpenOnCanvas(SceneIndex::EnglishBinary, {english::kAcid});
                 Press("CodeCardButton");
             },
             false, "CodeCardPanel"},
            {"result card",
             [this] {
                 OpenOnCanvas(SceneIndex::EnglishLetters, {english::kAcid});
                 Guess("befghj");
                 Frames(120);
             },
             false, "ResultPanel"},
            {"banner over a round",
             [this] {
                 OpenOnCanvas(SceneIndex::HungarianLetters, {hungarian::kBab});
                 Frames(kAdLatencyFrames);
                 EXPECT_TRUE(Visible("BannerAd"));
             },
             false, "BannerAd"},
            {"rewarded ad",
             [this] {
                 Press("HintButton");
                 Frames(kAdLatencyFrames + 60);
                 EXPECT_TRUE(Visible("AdOverlay"));
             },
             false, "AdOverlay"},
            {"rewarded ad, earned",
             [this] {
                 Frames(kAdDurationFrames);
                 EXPECT_GE(Rect("AdCloseButton").h, kLargeCloseButton);
             },
             false, "AdOverlay"},
        };
    }

    // Goes through the views on the canvas, checking each; gives how their texts were set.
    SetTextsByView GoThrough(Canvas canvas) {
        canvas_ = canvas;
        const engine::Rect area{0, 0, canvas.width, canvas.height};
        SetTextsByView texts;
        for (const View& view : Views()) {
            view.reach();
            const std::string where = std::string(canvas.name) + ", " + view.name + ": ";
            const ShownLayout shown = Shown(engine);
            EXPECT_FALSE(shown.controls.empty()) << where;
            for (const auto& faults : {OverlappingControls(shown), OutsideTheCanvas(shown, area),
                                       ControlsShorterThan(shown, kSmallestControl)}) {
                for (const std::string& fault : faults) {
                    ADD_FAILURE() << where << fault;
                }
            }
            if (view.menu) {
                EXPECT_LE(LargestEmptyBand(shown, area), canvas.height / 4) << where << "an empty band";
            }
            ShownLayout compared = shown;
            if (!view.textsIn.empty()) {
                const engine::ObjectNode& root = Object(view.textsIn);
                std::erase_if(compared.objects, [&root](const engine::ObjectNode* node) {
                    return node != &root && !node->IsInside(root);
                });
            }
            texts[view.name] = SetTexts(compared, *measure_);
            for (const auto& [name, set] : texts[view.name]) {
                if (name.ends_with("About")) {
                    EXPECT_TRUE(set.lines == 1 && !set.shrunk)
                        << where << "the line under a round's button, " << name;
                }
            }
        }
        Press("AdCloseButton");
        return texts;
    }

    // Every shown object's place in each view: reached on the canvas, or reached on the default canvas
    // and then turned to this one.
    // Each banner of both languages over the longest word's round, by its text: in how many lines it is
    // set on the canvas.
    std::map<std::string, std::size_t> BannerLines(Canvas canvas) {
        engine.SetCanvasSize({canvas.width, canvas.height});
        Open(SceneIndex::HungarianLetters, {hungarian::kFilmtekercs});
        Frames(kAdLatencyFrames);
        std::map<std::string, std::size_t> lines;
        for (const content::Language* language : {&content::English(), &content::Hungarian()}) {
            for (const content::HouseAdCard& card : language->ads.cards) {
                SetText("BannerAd", std::u16string(card.banner));
                const ShownLayout banner{.objects = {&Object("BannerAd")}, .controls = {}};
                lines[platform::ToUtf8(card.banner)] = SetTexts(banner, *measure_).at("BannerAd").lines;
            }
        }
        return lines;
    }

    std::map<std::string, std::map<std::string, engine::Rect>> PlacesThrough(Canvas canvas, bool turned) {
        canvas_ = turned ? kDefaultCanvas : canvas;
        std::map<std::string, std::map<std::string, engine::Rect>> places;
        for (const View& view : Views()) {
            view.reach();
            if (turned) {
                engine.SetCanvasSize({canvas.width, canvas.height});
            }
            Frames(1);
            for (const engine::ObjectNode* node : Shown(engine).objects) {
                places[view.name][node->Name()] = node->Look().rect;
            }
            if (turned) {
                engine.SetCanvasSize({kDefaultCanvas.width, kDefaultCanvas.height});
            }
        }
        Press("AdCloseButton");
        return places;
    }

private:
    Canvas canvas_ = kDefaultCanvas;
    std::unique_ptr<frontend::FontCache> fonts_;
    std::unique_ptr<frontend::FontMeasure> measure_;
};

TEST_P(MenuCardsAndAds, EveryViewFitsAndWrapsNoTextThatTheDefaultCanvasSetsOnFewerLines) {
    const SetTextsByView reference = GoThrough(kDefaultCanvas);
    const SetTextsByView texts = GoThrough(GetParam());
    for (const auto& [view, set] : texts) {
        for (const auto& [name, text] : set) {
            const auto found = reference.at(view).find(name);
            if (found != reference.at(view).end()) {
                EXPECT_LE(text.lines, found->second.lines) << GetParam().name << ", " << view << ": " << name;
                EXPECT_GE(text.pixelSize, found->second.pixelSize)
                    << GetParam().name << ", " << view << ": " << name;
            }
        }
    }
}

TEST_P(MenuCardsAndAds, EveryBannerIsSetOnNoMoreLinesThanOnTheDefaultCanvas) {
    const std::map<std::string, std::size_t> reference = BannerLines(kDefaultCanvas);
    for (const auto& [text, lines] : BannerLines(GetParam())) {
        EXPECT_LE(lines, reference.at(text)) << GetParam().name << ": " << text;
    }
}

TEST_P(MenuCardsAndAds, AViewTurnedToAnotherCanvasIsPlacedAsOneReachedOnIt) {
    const auto reached = PlacesThrough(GetParam(), false);
    const auto turned = PlacesThrough(GetParam(), true);
    for (const auto& [view, places] : reached) {
        for (const auto& [name, rect] : places) {
            const engine::Rect& moved = turned.at(view).at(name);
            EXPECT_TRUE(std::abs(moved.x - rect.x) < 0.01F && std::abs(moved.y - rect.y) < 0.01F &&
                        std::abs(moved.w - rect.w) < 0.01F && std::abs(moved.h - rect.h) < 0.01F)
                << GetParam().name << ", " << view << ": " << name << " is at " << moved.x << "," << moved.y
                << " " << moved.w << "x" << moved.h << " turned, at " << rect.x << "," << rect.y << " "
                << rect.w << "x" << rect.h << " reached";
        }
    }
}

TEST_P(MenuCardsAndAds, TheMenusPictureStandsWhereThePanelsOpenWhileNoneIs) {
    engine.SetCanvasSize({GetParam().width, GetParam().height});
    Open(SceneIndex::Menu, {});
    EXPECT_TRUE(Visible("MenuPicture"));
    Press("EnglishButton");
    EXPECT_FALSE(Visible("MenuPicture"));
    Press("HungarianButton");
    Press("HungarianBackButton");
    EXPECT_TRUE(Visible("MenuPicture")) << "back closes every panel";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCanvas, MenuCardsAndAds,
    ::testing::Values(Canvas{"Portrait360x640", 360, 640}, Canvas{"Portrait360x800", 360, 800},
                      Canvas{"Landscape560x360", 560, 360}, Canvas{"Landscape640x360", 640, 360},
                      Canvas{"Landscape779x360", 779, 360}, Canvas{"Landscape900x360", 900, 360}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hangman::testing
