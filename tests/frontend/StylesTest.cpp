#include "frontend/Theme.hpp"
#include "support/GameFixture.hpp"

namespace hangman::testing {
namespace {

class Styles : public GameFixture {};

TEST_F(Styles, EveryStyleOfEverySceneIsInTheTheme) {
    const frontend::Style& unknown = frontend::StyleFor("no such style");
    for (int scene = 0; scene <= 4; ++scene) {
        Open(scene, {});
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                if (!node->Look().style.empty()) {
                    EXPECT_NE(&frontend::StyleFor(node->Look().style), &unknown)
                        << node->Name() << " in scene " << scene << ": " << node->Look().style;
                }
            }
        }
    }
}

TEST_F(Styles, EveryKeyAndButtonIsLargeEnoughToTouch) {
    for (int scene = 0; scene <= 4; ++scene) {
        Open(scene, {});
        for (const engine::ObjectNode* node : engine.Current().Objects()) {
            if (node->ButtonPartOrNull() != nullptr) {
                EXPECT_GE(node->Look().rect.w, 32) << node->Name();
                EXPECT_GE(node->Look().rect.h, 44) << node->Name();
            }
            const engine::Rect& r = node->Look().rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= engine::kCanvasWidth + 0.01F &&
                        r.y + r.h <= engine::kCanvasHeight + 0.01F)
                << node->Name() << " leaves the canvas";
        }
    }
}

} // namespace
} // namespace hangman::testing
