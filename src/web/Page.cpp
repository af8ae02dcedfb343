// SPDX-License-Identifier: MIT
#include "web/Page.hpp"

#include "runner/BuildId.hpp"
#include "runner/Command.hpp"
#include "runner/StateDump.hpp"
#include "web/LocalStorage.hpp"
#include "web/PageEvents.hpp"
#include "json/Writer.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

// clang-format off
EM_JS(void, hangman_console, (int warn, const char* text, int size), {
    const line = "hangman: " + UTF8ToString(text, size);
    if (warn) { console.warn(line); } else { console.log(line); }
});

// The page shows a notice over the game in the scene's languages, by its kind; without a page, its
// line goes to the console.
EM_JS(void, hangman_notice, (const char* kind, const char* detail, const char* line), {
    if (typeof Module.onNotice === "function") {
        Module.onNotice(UTF8ToString(kind), UTF8ToString(detail), UTF8ToString(line));
    } else {
        console.warn("hangman: " + UTF8ToString(line));
    }
});

EM_JS(void, hangman_game_error, (const char* text), {
    const message = UTF8ToString(text);
    if (typeof Module.onGameError === "function") { Module.onGameError(message); } else { console.error("hangman: " + message); }
});

// The element's left, top, width and height on the page, in CSS pixels.
EM_JS(void, hangman_element_box, (const char* selector, double* box), {
    const rect = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
    const at = box >> 3;
    HEAPF64[at] = rect.left;
    HEAPF64[at + 1] = rect.top;
    HEAPF64[at + 2] = rect.width;
    HEAPF64[at + 3] = rect.height;
});

EM_JS(double, hangman_device_pixel_ratio, (), {
    return (typeof devicePixelRatio === "number" && devicePixelRatio) || 1;
});

EM_JS(void, hangman_set_canvas_size, (const char* selector, int width, int height), {
    const canvas = document.querySelector(UTF8ToString(selector));
    canvas.width = width;
    canvas.height = height;
});

EM_JS(int, hangman_request_animation_frame, (void* page), {
    return requestAnimationFrame(function() { _hangman_page_animation_frame(page); });
});

EM_JS(void, hangman_cancel_animation_frame, (int request), {
    cancelAnimationFrame(request);
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void hangman_page_animation_frame(void* page) {
    static_cast<hangman::web::Page*>(page)->AnimationFrame();
}

namespace hangman::web {

namespace {

constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
// The sounds are rendered this long after the first frame, in time for the first tap.
constexpr double kPrepareSoundMs = 300;
// The mirror's container, over the canvas: its elements take taps and clicks as the canvas does.
constexpr const char* kInputTarget = "#mirror";

void Console(bool warn, std::string_view line) {
    hangman_console(warn ? 1 : 0, line.data(), static_cast<int>(line.size()));
}

// The page's text of a notice of the saved state, by its key in the page's texts.
const char* NoticeKey(save::Notice::Kind kind) {
    using Kind = save::Notice::Kind;
    switch (kind) {
    case Kind::KeptAside:
        return "keptAside";
    case Kind::NotSetAside:
        return "notSetAside";
    case Kind::DroppedUnreadable:
        return "droppedUnreadable";
    case Kind::ForeignDropped:
        return "foreignDropped";
    case Kind::CannotRead:
    case Kind::CannotReadAgain:
        return "cannotRead";
    case Kind::Newer:
        return "newer";
    case Kind::NewerMeanwhile:
        return "newerMeanwhile";
    case Kind::Reset:
        return "reset";
    case Kind::CannotSave:
    case Kind::LastNotSaved:
        break;
    }
    return "cannotSave";
}

void Notify(const save::Notice& notice) {
    hangman_notice(NoticeKey(notice.kind), notice.detail.c_str(), notice.line.c_str());
}

} // namespace

Page::Page(const PageOptions& options, std::uint64_t seed, const char* canvasSelector)
    : canvasSelector_(canvasSelector), random_(seed), ads_(session::MakeAdProvider(options.ads)),
      session_(clock_, random_,
               [this](engine::LogLevel level, std::string_view line) {
                   if (level == engine::LogLevel::Info) {
                       logLines_.emplace_back(line);
                   } else {
                       Console(true, line);
                   }
               },
               ads_->Provider(),
               {.quitButton = false,
                .storage = MakeLocalStorage(),
                .notice =
                    [this](const save::Notice& notice) {
                        if (sceneOpen_) {
                            Notify(notice);
                        } else {
                            heldNotices_.push_back(notice);
                        }
                    }}),
      engine_(session_.Engine()), mirror_(engine_), painter_(canvasSelector_), audio_(options.muted),
      view_(engine_, measure_, {.muted = options.muted, .focusRing = false}), pacer_(engine_.Time()),
      scene_(options.scene), seed_(seed) {
    session_.OnMotionChanged([this](save::Motion) { SetReducedMotion(systemReducesMotion_); });
}

Page::~Page() {
    if (frameRequest_ != 0) {
        hangman_cancel_animation_frame(frameRequest_);
    }
    emscripten_clear_timeout(prepareSoundTimeout_);
    StopListening(*this);
}

void Page::Start() {
    Resize();
    engine_.Open(scene_);
    sceneOpen_ = true;
    for (const save::Notice& notice : std::exchange(heldNotices_, {})) {
        Notify(notice);
    }
    Show(view_.CatchUp());
    firstFrameAt_ = emscripten_get_now();

    engine_.SetWakeUp([this] { Wake(); });
    const bool hidden = ListenToEvents(*this, kInputTarget);

    ResumeLoop();
    prepareSoundTimeout_ = emscripten_set_timeout(
        [](void* page) { static_cast<Page*>(page)->audio_.Prepare(); }, kPrepareSoundMs, this);
    if (hidden) {
        SetHidden(true);
    }
}

void Page::AnimationFrame() {
    frameRequest_ = 0;
    if (loopPaused_) {
        return;
    }
    try {
        Frame();
    } catch (const std::exception& error) {
        Fail(error);
    }
    if (!loopPaused_ && frameRequest_ == 0) {
        frameRequest_ = hangman_request_animation_frame(this);
    }
}

void Page::Fail(const std::exception& error) {
    hangman_game_error(error.what());
    failed_ = true;
    PauseLoop();
}

void Page::Frame() {
    if (hidden_) {
        PauseLoop();
        return;
    }
    if (hangman_device_pixel_ratio() != pixelRatio_) {
        Resize(); // moved to another screen, or zoomed
    }
    const view::FramePacer::Decision next = pacer_.Next(engine_.Time());
    if (next.kind == view::FramePacer::Decision::Kind::Sleep) {
        PauseLoop();
        return;
    }
    // Animation frames come at the display's pace: a frame due within half a frame runs now rather
    // than a whole display frame late.
    if (next.kind == view::FramePacer::Decision::Kind::Wait && next.seconds > kFrameSeconds / 2) {
        return;
    }
    const double started = emscripten_get_now();
    const view::FrameOutput output = view_.StepFrame();
    ++framesRun_;
    Show(output);
    pacer_.FrameRan(engine_.Time(), output.maySleep);
    const double spent = emscripten_get_now() - started;
    if (output.drawing) {
        drawnFrameMs_ += spent;
    } else {
        quietFrameMs_ += spent;
    }
    if (pacer_.Asleep()) {
        PauseLoop();
    }
}

void Page::Show(const view::FrameOutput& output) {
    audio_.Play(output.sounds);
    FlushLog();
    if (output.drawing) {
        painter_.Execute(*output.drawing);
    }
    mirror_.Sync();
}

void Page::Resize() {
    std::array<double, 4> box{};
    hangman_element_box(canvasSelector_.c_str(), box.data());
    const auto [left, top, cssWidth, cssHeight] = box;
    cssLeft_ = left;
    cssTop_ = top;
    pixelRatio_ = hangman_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    cssWidth_ = cssWidth > 0 ? cssWidth : 1;
    cssHeight_ = cssHeight > 0 ? cssHeight : 1;
    if (width != backingWidth_ || height != backingHeight_) {
        // A canvas whose backing store has the screen's own pixels draws sharp at any pixel ratio.
        hangman_set_canvas_size(canvasSelector_.c_str(), width, height);
        backingWidth_ = width;
        backingHeight_ = height;
        view_.Resize(width, height);
        view_.Invalidate();
    }
    const view::CanvasTransform& transform = view_.Transform();
    const double cssPerPixel = cssWidth_ / backingWidth_;
    mirror_.Place({cssLeft_ + transform.offsetX * cssPerPixel, cssTop_ + transform.offsetY * cssPerPixel,
                   transform.scale * cssPerPixel});
}

void Page::PauseLoop() {
    loopPaused_ = true;
    if (frameRequest_ != 0) {
        hangman_cancel_animation_frame(frameRequest_);
        frameRequest_ = 0;
    }
}

void Page::ResumeLoop() {
    if (loopPaused_ && !failed_) {
        loopPaused_ = false;
        frameRequest_ = hangman_request_animation_frame(this);
    }
}

void Page::Wake() {
    pacer_.Wake(engine_.Time());
    if (!hidden_) {
        ResumeLoop();
    }
}

void Page::SetHidden(bool hidden) {
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    if (hidden) {
        PauseLoop();
        clock_.Pause();
        audio_.Suspend();
        view_.PointerLeave();
        finger_.reset();
        mouseDown_ = false;
    } else {
        clock_.Resume();
        audio_.Resume();
        view_.Invalidate();
        pacer_.Wake(engine_.Time());
        ResumeLoop();
    }
}

void Page::FlushLog() {
    if (logLines_.empty()) {
        return;
    }
    for (const std::string& line : logLines_) {
        Console(false, line);
    }
    logLines_.clear();
}

view::Vec Page::ToOutput(double cssX, double cssY) const {
    return {static_cast<float>((cssX - cssLeft_) * backingWidth_ / cssWidth_),
            static_cast<float>((cssY - cssTop_) * backingHeight_ / cssHeight_)};
}

std::string Page::Command(const std::string& line) {
    FlushLog();
    const runner::CommandOutput output = runner::RunCommandLine(
        engine_, line,
        {.refuseTime = "frames and wait need the virtual clock of a scripted run; the page runs in "
                       "real time"});
    json::Writer result;
    result.BeginObject().Key("lines").BeginArray();
    for (const std::string& log : logLines_) {
        result.String(runner::LogLine(log));
    }
    logLines_.clear();
    for (const std::string& dump : output.lines) {
        result.String(dump);
    }
    result.EndArray().Key("error").String(output.error).EndObject();
    mirror_.Sync();
    Wake();
    return result.Take();
}

std::string Page::NoticeLanguages() const {
    json::Writer tags;
    tags.BeginArray();
    for (const std::string& tag : session_.SceneLanguages()) {
        tags.String(tag);
    }
    tags.EndArray();
    return tags.Take();
}

std::string Page::Stats() const {
    json::Writer stats;
    stats.BeginObject();
    stats.Key("framesRun").Unsigned(framesRun_);
    stats.Key("framesDrawn").Unsigned(view_.FramesDrawn());
    stats.Key("drawnFrameMs").Double(drawnFrameMs_);
    stats.Key("quietFrameMs").Double(quietFrameMs_);
    stats.Key("firstFrameMs").Double(firstFrameAt_);
    stats.Key("asleep").Bool(loopPaused_);
    stats.Key("hidden").Bool(hidden_);
    stats.Key("scene").Integer(engine_.Current().BuildIndex());
    stats.Key("seed").String(std::to_string(seed_));
    stats.Key("canvasHeight").Double(engine_.CanvasHeight());
    stats.Key("canvasWidth").Double(engine_.CanvasWidth());
    stats.Key("pixelRatio").Double(pixelRatio_);
    stats.Key("backingWidth").Integer(backingWidth_);
    stats.Key("backingHeight").Integer(backingHeight_);
    stats.Key("muted").Bool(view_.Muted());
    stats.Key("audio").String(audio_.State());
    stats.Key("buildId").String(runner::BuildId());
    stats.Key("version").String(HANGMAN_VERSION);
    stats.Key("mirrorUpdates").Unsigned(mirror_.Updates());
    stats.Key("mirrorMs").Double(mirror_.UpdateMs());
    stats.Key("mirrorBytes").Unsigned(mirror_.Bytes());
    stats.Key("reducedMotion").Bool(view_.ReducedMotion());
    stats.EndObject();
    return stats.Take();
}

std::string Page::ToPage(float canvasX, float canvasY) const {
    const view::Vec pixel = view_.Transform().ToPixels(engine::Point{canvasX, canvasY});
    json::Writer at;
    at.BeginObject();
    at.Key("x").Double(cssLeft_ + pixel.x * cssWidth_ / backingWidth_);
    at.Key("y").Double(cssTop_ + pixel.y * cssHeight_ / backingHeight_);
    at.EndObject();
    return at.Take();
}

void Page::FocusObject(const std::string& object) {
    if (mirror_.Focus(object)) {
        Wake();
    }
}

bool Page::GoBack() {
    // Back is Escape's step: a card or an ad closes, a round goes to the menu, the menu's panels close.
    if (!engine_.HandlesKey(platform::Key::Escape)) {
        return false;
    }
    audio_.Unlock();
    view_.Key(platform::Key::Escape);
    Wake();
    return true;
}

void Page::PressObject(const std::string& object) {
    audio_.Unlock();
    mirror_.Press(view_, object);
    Wake();
}

void Page::Tap(double cssX, double cssY) {
    try {
        const view::Vec at = ToOutput(cssX, cssY);
        view_.PointerDown(at.x, at.y);
        view_.PointerUp(at.x, at.y);
        view_.PointerLeave();
        Wake();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Page::SetReducedMotion(bool system) {
    systemReducesMotion_ = system;
    // The player's own choice, once made, outweighs the system's.
    const bool reduce = save::ReducesMotion(session_.Keeper().Current().settings.reducedMotion, system);
    if (reduce != view_.ReducedMotion()) {
        view_.SetReducedMotion(reduce);
        view_.Invalidate();
        Wake();
    }
}

} // namespace hangman::web
