#include "scenes/AdLayer.hpp"

#include "content/Languages.hpp"
#include "scenes/Widgets.hpp"

#include <cmath>

namespace hangman::scenes {

namespace {

// The close button while a rewarded ad plays (small, at the top), and once its reward is earned (a
// large button at the bottom that leads on to the hint).
constexpr engine::Rect kClosePlaying{8, 8, 128, 48};
constexpr engine::Rect kCloseEarned{20, 572, 320, 56};
// The progress bar's track; the bar fills it as the ad plays.
constexpr engine::Rect kProgressTrack{40, 512, 280, 6};
// The tile that slides to and fro while the ad plays: its rectangle at the left end, how far it goes
// and how long one way takes.
constexpr engine::Rect kTileStart{40, 92, 52, 52};
constexpr float kTileTravel = 360 - 2 * 40 - 52;
constexpr double kTileSeconds = 1.6;

// 0 to 1 and back, once every two periods.
float ToAndFro(double seconds, double period) {
    const double phase = std::fmod(seconds / period, 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

} // namespace

void BuildAdLayer(engine::SceneBuilder& builder, houseads::HouseAdService& ads) {
    using Kind = Widget::Kind;
    using Style = view::StyleId;
    Place(builder, {
                       {.kind = Kind::Button,
                        .name = "BannerAd",
                        .rect = {0, 0, 320, 50},
                        .style = Style::Banner,
                        .active = false,
                        .role = platform::Role::Text},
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
                        .name = "AdTile",
                        .parent = "AdOverlay",
                        .rect = kTileStart,
                        .style = Style::AdTile,
                        .text = u"A",
                        .active = false,
                        .role = platform::Role::None},
                       {.kind = Kind::Box,
                        .name = "AdProgressTrack",
                        .parent = "AdOverlay",
                        .rect = kProgressTrack,
                        .style = Style::AdTrack,
                        .active = false,
                        .anchor = engine::Anchor::Bottom},
                       {.kind = Kind::Box,
                        .name = "AdProgressBar",
                        .parent = "AdProgressTrack",
                        .rect = {kProgressTrack.x, kProgressTrack.y, 0, kProgressTrack.h},
                        .style = Style::Bar,
                        .anchor = engine::Anchor::Bottom},
                       {.kind = Kind::Text,
                        .name = "AdCountdownLabel",
                        .parent = "AdOverlay",
                        .rect = {20, 524, 320, 40},
                        .style = Style::Countdown,
                        .anchor = engine::Anchor::Bottom},
                       {.kind = Kind::Button,
                        .name = "AdCloseButton",
                        .parent = "AdOverlay",
                        .rect = kClosePlaying,
                        .style = Style::Button,
                        .text = content::English().ads.close},
                   });
    engine::ObjectNode& banner = builder.Object("BannerAd");
    engine::ObjectNode& tile = builder.Object("AdTile");
    engine::ObjectNode& track = builder.Object("AdProgressTrack");
    engine::ObjectNode& bar = builder.Object("AdProgressBar");
    engine::ObjectNode& close = builder.Object("AdCloseButton");
    banner.GetButton()->SetInteractable(false);
    ads.Attach(
        {.banner = &banner,
         .overlay = &builder.Object("AdOverlay"),
         .countdown = &builder.Label("AdCountdownLabel"),
         .close = &builder.Label("AdCloseButton"),
         .announce = [&host = builder.Host()](platform::TextView message) { host.Announce(message); },
         .playing =
             [&tile, &track, &bar, &close](const std::optional<houseads::Playing>& playing) {
                 tile.SetActive(playing.has_value());
                 track.SetActive(playing.has_value());
                 const bool earned = playing && playing->earned;
                 if (playing) {
                     const float share = static_cast<float>(playing->share);
                     bar.Reshape(
                         {kProgressTrack.x, kProgressTrack.y, kProgressTrack.w * share, kProgressTrack.h},
                         view::StyleNumber(view::StyleId::Bar), engine::Anchor::Bottom);
                     const float x =
                         earned ? kTileStart.x + kTileTravel / 2
                                : kTileStart.x + kTileTravel * ToAndFro(playing->seconds, kTileSeconds);
                     tile.MoveTo(x);
                 }
                 if (earned != (close.Look().style == view::StyleNumber(view::StyleId::PrimaryButton))) {
                     close.Reshape(
                         earned ? kCloseEarned : kClosePlaying,
                         view::StyleNumber(earned ? view::StyleId::PrimaryButton : view::StyleId::Button),
                         earned ? engine::Anchor::Bottom : engine::Anchor::Top);
                 }
             },
         .bannerTarget =
             [&banner](std::optional<int> target) {
                 banner.SetTarget(target);
                 banner.GetButton()->SetInteractable(target.has_value());
                 engine::Accessibility access = banner.Access();
                 access.role = target ? platform::Role::Button : platform::Role::Text;
                 banner.SetAccessibility(std::move(access));
             }});
    builder.OnPress("BannerAd", [&banner, &host = builder.Host()] {
        if (std::optional<int> target = banner.Target()) {
            host.LoadScene(*target);
        }
    });
    builder.OnPress("AdCloseButton", [&ads] { ads.CloseShownAd(); });
    builder.GetScene().BindKey(platform::Key::Escape, {"AdCloseButton"});
}

} // namespace hangman::scenes
