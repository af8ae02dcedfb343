// SPDX-License-Identifier: MIT
#include "view/GameView.hpp"

#include <cmath>

namespace hangman::view {

GameView::GameView(engine::Engine& engine, TextMeasure& measure, Options options)
    : engine_(engine), drawing_(measure), sounds_(options.muted), fixedCanvas_(FixedCanvas(options)),
      reducedMotion_(options.reducedMotion), focusRing_(options.focusRing) {
    if (options.speak) {
        speech_.emplace();
    }
    // Muting is for this run only; otherwise the sound stays as the player last set it.
    if (options.muted) {
        engine_.SetSoundOn(false);
    }
    if (fixedCanvas_) {
        engine_.SetCanvasSize(*fixedCanvas_);
    }
}

std::optional<engine::CanvasSize> GameView::FixedCanvas(const Options& options) {
    if (!options.canvasWidth && !options.canvasHeight) {
        return std::nullopt;
    }
    return engine::CanvasSize{options.canvasWidth.value_or(engine::kCanvasWidth),
                              options.canvasHeight.value_or(engine::kCanvasHeight)};
}

void GameView::Resize(int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    if (!fixedCanvas_) {
        engine_.SetCanvasSize(CanvasFor(outputWidth, outputHeight));
    }
    transform_ = CanvasTransform::Fit(outputWidth, outputHeight, engine_.Canvas());
}

void GameView::ForgetOldScene() {
    if (sceneSerial_ != engine_.Current().Serial()) {
        pointer_.Forget();
        sceneSerial_ = engine_.Current().Serial();
    }
}

void GameView::SetReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    animations_ = Animations{};
}

void GameView::PointerDown(float x, float y) {
    ForgetOldScene();
    engine_.SetFocusVisible(false);
    pointer_.Down(engine_, ToCanvas(x, y));
}

void GameView::PointerMove(float x, float y) {
    ForgetOldScene();
    pointer_.Move(engine_, ToCanvas(x, y));
}

void GameView::PointerUp(float x, float y) {
    ForgetOldScene();
    switch (pointer_.Up(engine_, ToCanvas(x, y))) {
    case PointerInput::Outcome::Pressed:
        sounds_.Click();
        break;
    case PointerInput::Outcome::None:
        break;
    }
}

void GameView::Key(platform::Key key, KeyModifiers modifiers) {
    const bool isM = key == platform::Key{'m'} || key == platform::Key{'M'};
    if (!(isM && modifiers.control) && engine_.HandlesKey(key)) {
        engine_.QueueKey(key);
        sounds_.Click();
    } else if (isM) {
        ToggleMute(); // Control+M, or M where no letter key takes it
    }
}

FrameOutput GameView::StepFrame() {
    engine_.RunFrame();
    return CatchUp();
}

FrameOutput GameView::CatchUp() {
    AfterFrame();
    FrameOutput output{.sounds = TakeSounds()};
    if (speech_) {
        output.speech = speech_->Take();
    }
    if (NeedsDraw()) {
        output.drawing = Draw();
    }
    output.maySleep = MaySleep();
    output.nextFrameAt = NextFrameAt();
    return output;
}

void GameView::AfterFrame() {
    ForgetOldScene();
    sounds_.Sync(engine_);
    if (speech_) {
        speech_->Observe(engine_);
    }
    if (!reducedMotion_) {
        animations_.Observe(engine_);
    }
}

SceneDrawing::Frame GameView::FrameFor(const CanvasTransform& transform, const PointerState& pointer,
                                       int width, int height) const {
    return {.engine = engine_,
            .transform = transform,
            .pointer = pointer,
            .muted = sounds_.Muted(),
            .outputWidth = width,
            .outputHeight = height,
            .animations = reducedMotion_ ? nullptr : &animations_,
            .time = engine_.Time(),
            .focusRing = focusRing_};
}

bool GameView::NeedsDraw() const {
    const PointerState& pointer = pointer_.State();
    return drawn_ != SceneDrawing::Signature(FrameFor(transform_, pointer, outputWidth_, outputHeight_));
}

DrawList GameView::Draw() {
    ForgetOldScene();
    const SceneDrawing::Frame frame = FrameFor(transform_, pointer_.State(), outputWidth_, outputHeight_);
    drawn_ = SceneDrawing::Signature(frame);
    ++framesDrawn_;
    return drawing_.Draw(frame);
}

DrawList GameView::DrawCanvas(float scale) {
    const CanvasTransform transform{scale, 0, 0, engine_.CanvasHeight(), engine_.CanvasWidth()};
    const PointerState nothing{};
    const int width = static_cast<int>(std::lround(engine_.CanvasWidth() * scale));
    const int height = static_cast<int>(std::lround(engine_.CanvasHeight() * scale));
    return drawing_.Draw(FrameFor(transform, nothing, width, height));
}

} // namespace hangman::view
