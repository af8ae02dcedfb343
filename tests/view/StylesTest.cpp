// SPDX-License-Identifier: MIT
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/Markup.hpp"
#include "view/PointerInput.hpp"
#include "view/Theme.hpp"

namespace hangman::testing {
namespace {

using view::Color;
using view::Contrast;
using view::StyleId;

class Styles : public GameFixture {};

TEST_F(Styles, EveryObjectOfEverySceneHasAStyleOfTheTheme) {
    EXPECT_THROW(view::StyleForNumber(view::kStyleCount), std::out_of_range);
    for (SceneIndex scene : AllScenes()) {
        Open(scene, {});
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                EXPECT_NO_THROW(view::StyleForNumber(node->Look().style)) << node->Name();
            }
        }
    }
}

TEST_F(Styles, EveryControlIsLargeEnoughToTouchAndEveryTextToRead) {
    for (SceneIndex scene : AllScenes()) {
        Open(scene, {});
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                const engine::Rect& r = node->Look().rect;
                if (node->ButtonPartOrNull() != nullptr) {
                    EXPECT_GE(r.w, 32) << node->Name();
                    EXPECT_GE(r.h, 48) << node->Name();
                }
                if (node->LabelPartOrNull() != nullptr) {
                    EXPECT_GE(view::StyleForNumber(node->Look().style).fontSize, 12) << node->Name();
                }
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= engine::kCanvasWidth + 0.01F &&
                            r.y + r.h <= engine::kCanvasHeight + 0.01F)
                    << node->Name() << " leaves the canvas";
            }
        }
    }
    EXPECT_GE(view::kSpeakerButton.h, 48);
}

// A colour with some transparency, as it shows over another.
Color Over(Color top, Color below) {
    return below.Mix(top.WithAlpha(255), static_cast<float>(top.a) / 255.0F).WithAlpha(255);
}

TEST(Theme, EveryTextStandsOutFromWhatItIsDrawnOn) {
    // Text on a box of its own is read against that box; text without one against the paper and the
    // white of the panels and cards it sits on.
    const Color backdrop = view::StyleFor(StyleId::Ad).fill;
    for (std::size_t i = 0; i < view::kStyleCount; ++i) {
        const view::Style& style = view::StyleForNumber(static_cast<std::uint16_t>(i));
        if (!style.text.Visible()) {
            continue;
        }
        if (style.fill.Visible()) {
            const Color fill = Over(style.fill, style.fill.a < 255 ? backdrop : view::palette::kPaper);
            EXPECT_GE(Contrast(style.text, fill), 4.5) << "style " << i;
        } else {
            EXPECT_GE(Contrast(style.text, view::palette::kPaper), 4.5) << "style " << i;
            EXPECT_GE(Contrast(style.text, view::palette::kWhite), 4.5) << "style " << i;
        }
    }
    using namespace view::button_states;
    EXPECT_GE(Contrast(kUsedText, kUsedFill), 4.5);
    EXPECT_GE(Contrast(kHitText, kHitFill), 4.5);
    EXPECT_GE(Contrast(kMissText, kMissFill), 4.5);
    for (const char* name : {"red", "teal", "green", "blue"}) {
        EXPECT_GE(Contrast(*view::NamedColor(name), view::palette::kWhite), 3.0) << name;
    }
    EXPECT_GE(Contrast(*view::NamedColor("red"), view::palette::kPaper), 4.5)
        << "the binary round's red lines";
}

} // namespace
} // namespace hangman::testing
