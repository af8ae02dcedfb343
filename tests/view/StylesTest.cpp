#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/Theme.hpp"

namespace hangman::testing {
namespace {

class Styles : public GameFixture {};

TEST_F(Styles, EveryObjectOfEverySceneHasAStyleOfTheTheme) {
    EXPECT_THROW(view::StyleForNumber(view::kStyleCount), std::out_of_range);
    for (SceneIndex scene : kAllScenes) {
        Open(scene, {});
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                EXPECT_NO_THROW(view::StyleForNumber(node->Look().style)) << node->Name();
            }
        }
    }
}

TEST_F(Styles, EveryKeyAndButtonIsLargeEnoughToTouch) {
    for (SceneIndex scene : kAllScenes) {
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
