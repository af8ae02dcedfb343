#include "scenes/AdLayer.hpp"

#include "scenes/Widgets.hpp"

namespace hangman::scenes {

void BuildAdLayer(engine::SceneBuilder& builder, houseads::HouseAdService& ads) {
    using Kind = Widget::Kind;
    Place(builder, {
                       {.kind = Kind::Text,
                        .name = "BannerAd",
                        .rect = {0, 0, 320, 50},
                        .style = "banner",
                        .active = false},
                       {.kind = Kind::Text,
                        .name = "AdOverlay",
                        .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                        .style = "ad",
                        .active = false,
                        .modal = true},
                       {.kind = Kind::Text,
                        .name = "AdCountdownLabel",
                        .parent = "AdOverlay",
                        .rect = {20, 560, 320, 40},
                        .style = "countdown"},
                       {.kind = Kind::Button,
                        .name = "AdCloseButton",
                        .parent = "AdOverlay",
                        .rect = {8, 8, 44, 44},
                        .style = "icon-button",
                        .text = u"\u00D7"},
                   });
    ads.Attach(
        {&builder.Object("BannerAd"), &builder.Object("AdOverlay"), &builder.Label("AdCountdownLabel")});
    builder.OnPress("AdCloseButton", [&ads] { ads.CloseShownAd(); });
    builder.GetScene().BindKey("Escape", {"AdCloseButton"});
}

} // namespace hangman::scenes
