// SPDX-License-Identifier: MIT
#include "adprovider/AdLayer.hpp"

#include "content/Languages.hpp"
#include "layout/CanvasColumns.hpp"
#include "layout/Widgets.hpp"

#include <cmath>

namespace hangman::adprovider {

namespace {

// Where the ad layer's parts go on a canvas. The close button while a rewarded ad plays is small, at
// the top; once its reward is earned it is a large button at the bottom that leads on to the hint. The
// tile slides to and fro while the ad plays, from its place at the left over the travel. Upright, the
// parts under the ad's text stay with the bottom of a taller canvas.
struct AdPlaces {
    // The anchor of the progress bar, the countdown and the earned close button. Upright they hang
    // from the bottom; in landscape it is Top, because their y is already worked out from the
    // canvas height.
    engine::Anchor bottom = engine::Anchor::Bottom;
    engine::Rect banner = layout::kBannerPlace;
    float width = engine::kCanvasWidth;
    // PlacesFor leaves this as it is in landscape, so the small button has the same place on both
    // kinds of canvas.
    engine::Rect closePlaying{8, 8, 128, 48};
    engine::Rect closeEarned{20, 572, 320, 56};
    engine::Rect progressTrack{40, 512, 280, 6};
    engine::Rect countdown{20, 524, 320, 40};
    engine::Rect tileStart{40, 92, 52, 52};
    // The width less a margin of 40 at both sides and the tile's own 52: on a canvas 360 wide the
    // tile travels 228, from x 40 to x 268, and its right edge stops at 320.
    float tileTravel = engine::kCanvasWidth - 2 * 40 - 52;
};

// Upright canvases take the defaults above. In landscape the bottom parts are centred and measured
// up from the canvas height: at 640 by 360 the earned close button spans x 160 to 480 and y 296 to
// 352, with the countdown at y 252 to 292 and the track at y 242. The banner and the small close
// button are not named there and keep their defaults.
AdPlaces PlacesFor(engine::CanvasSize canvas) {
    if (!canvas.Landscape()) {
        return {};
    }
    const float middle = canvas.width / 2;
    return {.bottom = engine::Anchor::Top,
            .width = canvas.width,
            .closeEarned = {middle - 160, canvas.height - 8 - 56, 320, 56},
            .progressTrack = {middle - 140, canvas.height - 118, 280, 6},
            .countdown = {middle - 160, canvas.height - 108, 320, 40},
            .tileStart = {40, 60, 52, 52},
            .tileTravel = canvas.width - 2 * 40 - 52};
}

// The time of one crossing; there and back takes 3.2 seconds.
constexpr double kTileSeconds = 1.6;

// 0 to 1 and back, once every two periods.
float ToAndFro(double seconds, double period) {
    // The phase runs from 0 to 2, and its second half is folded back. With a period of 1.6, 2.0
    // seconds gives phase 1.25 and so 0.75, on the way back; 4.0 seconds wraps from 2.5 to 0.5, on
    // the way out again.
    const double phase = std::fmod(seconds / period, 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

} // namespace

// Places the widgets first, then looks them up by name, then hands them to the service with
// callbacks that change them. The callbacks hold references to the nodes, the scene, the host and
// the service, so these must live for as long as the callbacks may be called.
void BuildAdLayer(engine::SceneBuilder& builder, houseads::HouseAdService& ads) {
    using Kind = layout::Widget::Kind;
    using Style = view::StyleId;
    // The places are a function of the canvas, not fixed values, so they can be worked out again
    // for another canvas size.
    layout::PlaceForCanvas(builder, [&scene = builder.GetScene()](engine::CanvasSize canvas) {
        const AdPlaces places = PlacesFor(canvas);
        // The close button's present style is the record of whether the reward is earned. Reading
        // it here keeps the large button large when the places are worked out again during an ad;
        // before the button exists the lookup gives null, which counts as not earned.
        const engine::ObjectNode* close = scene.FindObject("AdCloseButton");
        const bool earned =
            close != nullptr && close->Look().style == view::StyleNumber(view::StyleId::PrimaryButton);
        return std::vector<layout::Widget>{
            {.kind = Kind::Button,
             .name = "BannerAd",
             .rect = places.banner,
             .style = Style::Banner,
             .active = false,
             .role = platform::Role::Text},
            {.kind = Kind::Text,
             .name = "AdOverlay",
             .rect = {0, 0, places.width, engine::kCanvasHeight},
             .style = Style::Ad,
             .active = false,
             .modal = true,
             .anchor = engine::Anchor::Fill,
             .role = platform::Role::Dialog,
             .initialFocus = "AdCloseButton"},
            {.kind = Kind::Text,
             .name = "AdTile",
             .parent = "AdOverlay",
             .rect = places.tileStart,
             .style = Style::AdTile,
             .text = u"A",
             .active = false,
             .role = platform::Role::None},
            {.kind = Kind::Box,
             .name = "AdProgressTrack",
             .parent = "AdOverlay",
             .rect = places.progressTrack,
             .style = Style::AdTrack,
             .active = false,
             .anchor = places.bottom},
            {.kind = Kind::Box,
             .name = "AdProgressBar",
             .parent = "AdProgressTrack",
             .rect = {places.progressTrack.x, places.progressTrack.y, 0, places.progressTrack.h},
             .style = Style::Bar,
             .anchor = places.bottom},
            {.kind = Kind::Text,
             .name = "AdCountdownLabel",
             .parent = "AdOverlay",
             .rect = places.countdown,
             .style = Style::Countdown,
             .anchor = places.bottom},
            {.kind = Kind::Button,
             .name = "AdCloseButton",
             .parent = "AdOverlay",
             .rect = earned ? places.closeEarned : places.closePlaying,
             .style = Style::Button,
             .text = platform::Text(content::English().ads.close),
             .anchor = earned ? places.bottom : engine::Anchor::Top},
        };
    });
    engine::ObjectNode& banner = builder.Object("BannerAd");
    engine::ObjectNode& tile = builder.Object("AdTile");
    engine::ObjectNode& track = builder.Object("AdProgressTrack");
    engine::ObjectNode& bar = builder.Object("AdProgressBar");
    engine::ObjectNode& close = builder.Object("AdCloseButton");
    // A banner has nowhere to lead until bannerTarget below gives it a scene, so it starts as
    // plain text that can't be pressed.
    banner.GetButton()->SetInteractable(false);
    ads.Attach(
        {.banner = &banner,
         .overlay = &builder.Object("AdOverlay"),
         .countdown = &builder.Label("AdCountdownLabel"),
         .close = &builder.Label("AdCloseButton"),
         .announce = [&host = builder.Host()](platform::TextView message) { host.Announce(message); },
         .playing =
             [&scene = builder.GetScene(), &tile, &track, &bar,
              &close](const std::optional<houseads::Playing>& playing) {
                 // Worked out on each call from the canvas as it is now, so the tile and the bar
                 // follow a change of size or orientation in the middle of an ad.
                 const AdPlaces places = PlacesFor(scene.Canvas());
                 // The bar is a child of the track and is not switched on its own.
                 tile.SetActive(playing.has_value());
                 track.SetActive(playing.has_value());
                 const bool earned = playing && playing->earned;
                 if (playing) {
                     const float share = static_cast<float>(playing->share);
                     const engine::Rect& trackRect = places.progressTrack;
                     // The left edge stays and only the width grows: a share of 0.5 on the track
                     // of 280 gives 140.
                     bar.Reshape({trackRect.x, trackRect.y, trackRect.w * share, trackRect.h},
                                 view::StyleNumber(view::StyleId::Bar), places.bottom);
                     // Once the reward is earned the tile rests halfway: on a canvas 360 wide that
                     // is x 40 + 114 = 154, which centres its 52 on 180.
                     const float x = earned
                                         ? places.tileStart.x + places.tileTravel / 2
                                         : places.tileStart.x +
                                               places.tileTravel * ToAndFro(playing->seconds, kTileSeconds);
                     tile.MoveTo(x);
                 }
                 // Reshaped only when the earned state and the button's style disagree, not on
                 // every call. With nothing playing, earned is false, so the button goes back to
                 // its small form for the next ad.
                 if (earned != (close.Look().style == view::StyleNumber(view::StyleId::PrimaryButton))) {
                     close.Reshape(
                         earned ? places.closeEarned : places.closePlaying,
                         view::StyleNumber(earned ? view::StyleId::PrimaryButton : view::StyleId::Button),
                         earned ? places.bottom : engine::Anchor::Top);
                 }
             },
         .bannerTarget =
             [&banner](std::optional<int> target) {
                 // The target, whether the banner can be pressed and its spoken role change
                 // together; a screen reader would otherwise announce a button that does nothing,
                 // or text that can be pressed.
                 banner.SetTarget(target);
                 banner.GetButton()->SetInteractable(target.has_value());
                 // A copy is changed and set back, which keeps the banner's other accessibility
                 // values.
                 engine::Accessibility access = banner.Access();
                 access.role = target ? platform::Role::Button : platform::Role::Text;
                 banner.SetAccessibility(std::move(access));
             }});
    builder.OnPress("BannerAd", [&banner, &host = builder.Host()] {
        // Read at the time of the press, so the banner leads to its latest target; without one the
        // press does nothing.
        if (std::optional<int> target = banner.Target()) {
            host.LoadScene(*target);
        }
    });
    // One handler serves the small and the large button; what closing means at that moment is left
    // to the service.
    builder.OnPress("AdCloseButton", [&ads] { ads.CloseShownAd(); });
    builder.GetScene().BindKey(platform::Key::Escape, {"AdCloseButton"});
}

} // namespace hangman::adprovider
