// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "platform/Key.hpp"
#include "view/Animations.hpp"
#include "view/CanvasTransform.hpp"
#include "view/DrawList.hpp"
#include "view/PointerInput.hpp"
#include "view/SceneDrawing.hpp"
#include "view/SoundCues.hpp"
#include "view/SpeechCues.hpp"
#include "view/TextMeasure.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hangman::view {

struct KeyModifiers {
    bool control = false;
};

// What a front end does after a frame: play the sounds, then execute the drawing when there is one.
struct FrameOutput {
    std::vector<SoundEvent> sounds{};
    std::optional<DrawList> drawing{}; // none when nothing drawn has changed
    bool maySleep = false;             // for the frame pacer: nothing changes until the player acts
    // For the frame pacer: when the next frame has anything to do, unless the player acts first.
    double nextFrameAt = 0;
    std::vector<Utterance> speech{}; // only when the view was asked to speak
};

// Everything a front end does that does not depend on how it draws, plays or takes input: the canvas
// on the output, what to draw, pointer and key handling, the mute toggle and which sounds to play. A
// front end feeds it input in output pixels and executes what it hands back.
class GameView {
public:
    struct Options {
        bool muted = false;
        // No pops, draw-ins or confetti: parts and letters appear at once.
        bool reducedMotion = false;
        // Say the focus and the announcements aloud, for a front end with no screen reader of its own.
        bool speak = false;
        // Draw the focus ring on the canvas; a front end whose own elements show the focus does not.
        bool focusRing = true;
        // A canvas height fixed by the player (scripted runs); otherwise the output's shape decides it.
        std::optional<float> canvasHeight{};
        // The same for the width: wider than 360, a landscape canvas (360 tall).
        std::optional<float> canvasWidth{};
    };

    GameView(engine::Engine& engine, TextMeasure& measure, Options options);

    // The size of the output in pixels.
    void Resize(int outputWidth, int outputHeight);
    const CanvasTransform& Transform() const { return transform_; }

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void PointerLeave() { pointer_.Leave(); }

    // A physical key. M toggles the sound where no letter key takes it; Control+M always does.
    void Key(platform::Key key, KeyModifiers modifiers = {});
    void ToggleMute() { engine_.SetSoundOn(!engine_.SoundOn()); }
    bool Muted() const { return !engine_.SoundOn(); }
    void SetReducedMotion(bool reduced);
    bool ReducedMotion() const { return reducedMotion_; }

    // One frame of a front end's loop: the engine's frame (the input queued for it first), then the
    // sounds and animations it started, then the drawing if anything drawn changed.
    FrameOutput StepFrame();
    // The same without an engine frame, for a change made between frames (the first scene, a command).
    FrameOutput CatchUp();

    // After every engine frame: notes which sounds start and stop.
    void AfterFrame();
    std::vector<SoundEvent> TakeSounds() { return sounds_.Take(); }

    // Whether anything drawn has changed since the last Draw.
    bool NeedsDraw() const;
    DrawList Draw();
    // The canvas alone at this scale, with nothing hovered, for a screenshot; leaves NeedsDraw as it was.
    DrawList DrawCanvas(float scale);
    // The output was lost (exposed, resized): the next NeedsDraw is true.
    void Invalidate() { drawn_.reset(); }

    // True when nothing will change until the player does something: the loop may sleep.
    bool MaySleep() const {
        return engine_.Settled() && (reducedMotion_ || !animations_.Running(engine_.Time()));
    }

    // When a frame next changes anything: now while an animation runs, else when the engine next has
    // work; infinite when nothing changes until the player acts.
    double NextFrameAt() const {
        const double now = engine_.Time();
        return !reducedMotion_ && animations_.Running(now) ? now : engine_.NextWorkAt();
    }

    // For the page's tests: draws made since the front end started.
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    SceneDrawing::Frame FrameFor(const CanvasTransform& transform, const PointerState& pointer, int width,
                                 int height) const;
    engine::Point ToCanvas(float x, float y) const { return transform_.ToCanvas(x, y); }
    void ForgetOldScene();

    engine::Engine& engine_;
    SceneDrawing drawing_;
    SoundCues sounds_;
    std::optional<SpeechCues> speech_;
    Animations animations_;
    PointerInput pointer_;
    static std::optional<engine::CanvasSize> FixedCanvas(const Options& options);

    std::optional<engine::CanvasSize> fixedCanvas_;
    bool reducedMotion_;
    bool focusRing_;
    CanvasTransform transform_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    std::uint64_t sceneSerial_ = 0;
    std::optional<std::uint64_t> drawn_;
    std::uint64_t framesDrawn_ = 0;
};

} // namespace hangman::view
