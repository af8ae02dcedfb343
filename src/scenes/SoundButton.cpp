// SPDX-License-Identifier: MIT
#include "scenes/SoundButton.hpp"

#include "layout/Widgets.hpp"
#include "view/PointerInput.hpp"

namespace hangman::scenes {

void AddSoundButton(engine::SceneBuilder& builder, engine::Engine& engine,
                    std::function<void(bool on)> changed) {
    // The view draws the speaker itself, crossed out while the sound is off.
    layout::PlaceForCanvas(builder, [](engine::CanvasSize) {
        return std::vector<layout::Widget>{{.kind = layout::Widget::Kind::Button,
                                            .name = std::string(engine::kSoundButton),
                                            .rect = view::kSpeakerButton}};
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
