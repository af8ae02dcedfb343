#include "scenes/SoundButton.hpp"

#include "scenes/CanvasColumns.hpp"
#include "scenes/Widgets.hpp"
#include "view/PointerInput.hpp"

namespace hangman::scenes {

void AddSoundButton(engine::SceneBuilder& builder, engine::Engine& engine,
                    std::function<void(bool on)> changed) {
    // The view draws the speaker itself, crossed out while the sound is off.
    // At the right end of the banner's band: upright the canvas's, in landscape the left column's.
    PlaceForCanvas(builder, [](engine::CanvasSize canvas) {
        engine::Rect rect = view::kSpeakerButton;
        rect.x += ColumnsFor(canvas).leftWidth - engine::kCanvasWidth;
        return std::vector<Widget>{
            {.kind = Widget::Kind::Button, .name = std::string(engine::kSoundButton), .rect = rect}};
    });
    builder.OnPress(engine::kSoundButton, [&engine, changed = std::move(changed)] {
        engine.SetSoundOn(!engine.SoundOn());
        if (changed) {
            changed(engine.SoundOn());
        }
    });
    engine.SetSoundOn(engine.SoundOn());
}

} // namespace hangman::scenes
