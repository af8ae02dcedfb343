#include "scenes/AdLayer.hpp"

#include "content/Languages.hpp"
#include "scenes/Widgets.hpp"

namespace hangman::scenes {

void BuildAdLayer(engine::SceneBuilder& builder, houseads::HouseAdService& ads) {
    using Kind = Widget::Kind;
    using Style = view::StyleId;
    Place(builder, {
                       {.kind = Kind::Text,
                        .name = "BannerAd",
                        .rect = {0, 0, 320, 50},
                        .style = Style::Banner,
                        .active = false},
                       {.kind = Kind::Text,
                        .name = "AdOverlay",
                        .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                        .style = Style::Ad,
                        .active = false,
                        .modal = true,
                        .anchor = engine::Anchor::Fill,
                        .role = platform::Role::Dialog,
                        .initialFocus = "AdCloseButton"},
                       {.kind = Kind::Text,
                        .name = "AdCountdownLabel",
                        .parent = "AdOverlay",
                        .rect = {20, 560, 320, 48},
                        .style = Style::Countdown,
                        .anchor = engine::Anchor::Bottom},
                       {.kind = Kind::Button,
                        .name = "AdCloseButton",
                        .parent = "AdOverlay",
                        .rect = {8, 8, 128, 48},
                        .style = Style::Button,
                        .text = content::English().ads.close},
                   });
    ads.Attach({&builder.Object("BannerAd"), &builder.Object("AdOverlay"), &builder.Label("AdCountdownLabel"),
                &builder.Label("AdCloseButton"),
                [&host = builder.Host()](platform::TextView message) { host.Announce(message); }});
    builder.OnPress("AdCloseButton", [&ads] { ads.CloseShownAd(); });
    builder.GetScene().BindKey(platform::Key::Escape, {"AdCloseButton"});
}

} // namespace hangman::scenes
