#include "web/Page.hpp"

#include "runner/BuildId.hpp"
#include "runner/Command.hpp"
#include "runner/StateDump.hpp"
#include "web/LocalStorage.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <exception>
#include <optional>

namespace hangman::web {

namespace {

using emscripten::val;

constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
// The sounds are rendered this long after the first frame, in time for the first tap.
constexpr double kPrepareSoundMs = 300;
// The mirror's container, over the canvas: its elements take taps and clicks as the canvas does.
constexpr const char* kInputTarget = "#mirror";

void ReportFailure(const std::exception& error) {
    // The page shows it over the game; the loop stops.
    val::module_property("onGameError")(std::string(error.what()));
    emscripten_pause_main_loop();
}

} // namespace

Page::Page(const PageOptions& options, std::uint64_t seed, const char* canvasSelector)
    : canvasSelector_(canvasSelector),
      canvas_(val::global("document").call<val>("querySelector", std::string(canvasSelector))), random_(seed),
      ads_(scenes::MakeAdProvider(options.ads)),
      session_(clock_, random_,
               [this](engine::LogLevel level, std::string_view line) {
                   if (level == engine::LogLevel::Info) {
                       logLines_.emplace_back(line);
                   } else {
                       val::global("console").call<void>("warn", "hangman: " + std::string(line));
                   }
               },
               ads_->Provider(),
               {.quitButton = false,
                .storage = MakeLocalStorage(),
                .notice =
                    [](const std::string& line) {
                        const val notice = val::module_property("onNotice");
                        if (notice.typeOf().as<std::string>() == "function") {
                            notice(line);
                        } else {
                            val::global("console").call<void>("warn", "hangman: " + line);
                        }
                    }}),
      engine_(session_.Engine()), mirror_(engine_), painter_(canvasSelector_), audio_(options.muted),
      view_(engine_, measure_, {.muted = options.muted, .focusRing = false}), pacer_(engine_.Time()),
      scene_(options.scene), seed_(seed) {
    session_.OnMotionChanged([this](save::Motion) { SetReducedMotion(systemReducesMotion_); });
}

Page::~Page() {
    emscripten_cancel_main_loop();
    emscripten_html5_remove_all_event_listeners();
}

void Page::Start() {
    Resize();
    engine_.Open(scene_);
    Show(view_.CatchUp());
    firstFrameAt_ = emscripten_get_now();

    engine_.SetWakeUp([this] { Wake(); });
    const char* input = kInputTarget;
    emscripten_set_touchstart_callback(input, this, EM_FALSE, &Page::OnTouch);
    emscripten_set_touchmove_callback(input, this, EM_FALSE, &Page::OnTouch);
    emscripten_set_touchend_callback(input, this, EM_FALSE, &Page::OnTouch);
    emscripten_set_touchcancel_callback(input, this, EM_FALSE, &Page::OnTouch);
    emscripten_set_mousedown_callback(input, this, EM_FALSE, &Page::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnMouse);
    emscripten_set_mouseleave_callback(input, this, EM_FALSE, &Page::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &Page::OnVisibility);

    emscripten_set_main_loop_arg(&Page::Loop, this, 0, EM_FALSE);
    loopPaused_ = false;
    emscripten_set_timeout([](void* page) { static_cast<Page*>(page)->audio_.Prepare(); }, kPrepareSoundMs,
                           this);
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden) {
        SetHidden(true);
    }
}

void Page::Loop(void* page) {
    try {
        static_cast<Page*>(page)->Frame();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

void Page::Frame() {
    if (hidden_) {
        PauseLoop();
        return;
    }
    if (emscripten_get_device_pixel_ratio() != pixelRatio_) {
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
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(canvasSelector_.c_str(), &cssWidth, &cssHeight);
    const val rect = canvas_.call<val>("getBoundingClientRect");
    cssLeft_ = rect["left"].as<double>();
    cssTop_ = rect["top"].as<double>();
    pixelRatio_ = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    cssWidth_ = cssWidth > 0 ? cssWidth : 1;
    cssHeight_ = cssHeight > 0 ? cssHeight : 1;
    if (width != backingWidth_ || height != backingHeight_) {
        // A canvas whose backing store has the screen's own pixels draws sharp at any pixel ratio.
        emscripten_set_canvas_element_size(canvasSelector_.c_str(), width, height);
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
    if (!loopPaused_) {
        emscripten_pause_main_loop();
        loopPaused_ = true;
    }
}

void Page::ResumeLoop() {
    if (loopPaused_) {
        loopPaused_ = false;
        emscripten_resume_main_loop();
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
    val console = val::global("console");
    for (const std::string& line : logLines_) {
        console.call<void>("log", "hangman: " + line);
    }
    logLines_.clear();
}

view::Vec Page::ToOutput(double cssX, double cssY) const {
    return {static_cast<float>((cssX - cssLeft_) * backingWidth_ / cssWidth_),
            static_cast<float>((cssY - cssTop_) * backingHeight_ / cssHeight_)};
}

EM_BOOL Page::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    auto& page = *static_cast<Page*>(userData);
    try {
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            if (touch.isChanged == EM_FALSE) {
                continue;
            }
            const view::Vec at =
                page.ToOutput(static_cast<double>(touch.clientX), static_cast<double>(touch.clientY));
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !page.finger_) {
                page.finger_ = touch.identifier;
                page.view_.PointerDown(at.x, at.y);
            } else if (page.finger_ == touch.identifier) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    page.view_.PointerMove(at.x, at.y);
                } else {
                    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
                        page.audio_.Unlock(); // the end of a tap counts as a gesture; its start does not
                        page.view_.PointerUp(at.x, at.y);
                    } else {
                        page.view_.PointerUp(-1, -1); // cancelled: let go where nothing is
                    }
                    page.view_.PointerLeave();
                    page.finger_.reset();
                }
            }
        }
        page.Wake();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    // Taken: no scrolling, no zoom, and no mouse events made up from the touch. A cancel cannot be
    // cancelled, and the browser says so on the console when asked to.
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

EM_BOOL Page::OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    auto& page = *static_cast<Page*>(userData);
    try {
        const view::Vec at =
            page.ToOutput(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
        switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event->button != 0) {
                return EM_FALSE;
            }
            page.mouseDown_ = true;
            page.view_.PointerDown(at.x, at.y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            page.view_.PointerMove(at.x, at.y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button != 0 || !page.mouseDown_) {
                return EM_FALSE;
            }
            page.mouseDown_ = false;
            page.audio_.Unlock();
            page.view_.PointerUp(at.x, at.y);
            break;
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            page.view_.PointerLeave();
            break;
        default:
            return EM_FALSE;
        }
        page.Wake();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL Page::OnKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* userData) {
    auto& page = *static_cast<Page*>(userData);
    // A space arrives as " ", Shift+Tab as a Tab with shift held.
    std::optional<platform::Key> key =
        std::string_view(event->key) == " " ? platform::Key::Space : platform::ParseKey(event->key);
    if (key == platform::Key::Tab && event->shiftKey != EM_FALSE) {
        key = platform::Key::ShiftTab;
    }
    const bool otherModifier = event->altKey != EM_FALSE || event->metaKey != EM_FALSE;
    const bool control = event->ctrlKey != EM_FALSE;
    bool taken = false;
    try {
        if (!otherModifier && !control && key) {
            page.audio_.Unlock();
            page.view_.Key(*key);
            taken = true;
        } else if (!otherModifier && control && (key == platform::Key{'m'} || key == platform::Key{'M'})) {
            page.audio_.Unlock();
            page.view_.Key(platform::Key{'m'}, {.control = true});
            taken = true;
        }
        if (taken) {
            page.Wake();
        }
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    // Other keys (browser shortcuts, F5) keep their meaning; Tab moves the game's focus, which the
    // page's elements follow.
    return taken ? EM_TRUE : EM_FALSE;
}

EM_BOOL Page::OnResize(int /*type*/, const EmscriptenUiEvent* /*event*/, void* userData) {
    auto& page = *static_cast<Page*>(userData);
    page.Resize();
    page.mirror_.Sync();
    page.Wake();
    return EM_FALSE;
}

EM_BOOL Page::OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    static_cast<Page*>(userData)->SetHidden(event->hidden != EM_FALSE);
    return EM_FALSE;
}

val Page::Command(const std::string& line) {
    FlushLog();
    const runner::CommandOutput output = runner::RunCommandLine(
        engine_, line,
        {.refuseTime = "frames and wait need the virtual clock of a scripted run; the page runs in "
                       "real time"});
    val lines = val::array();
    for (const std::string& log : logLines_) {
        lines.call<void>("push", runner::LogLine(log));
    }
    logLines_.clear();
    for (const std::string& dump : output.lines) {
        lines.call<void>("push", dump);
    }
    mirror_.Sync();
    Wake();
    val result = val::object();
    result.set("lines", lines);
    result.set("error", output.error);
    return result;
}

val Page::Stats() const {
    val stats = val::object();
    stats.set("framesRun", static_cast<double>(framesRun_));
    stats.set("framesDrawn", static_cast<double>(view_.FramesDrawn()));
    stats.set("drawnFrameMs", drawnFrameMs_);
    stats.set("quietFrameMs", quietFrameMs_);
    stats.set("firstFrameMs", firstFrameAt_);
    stats.set("asleep", loopPaused_);
    stats.set("hidden", hidden_);
    stats.set("scene", engine_.Current().BuildIndex());
    stats.set("seed", std::to_string(seed_));
    stats.set("canvasHeight", engine_.CanvasHeight());
    stats.set("canvasWidth", engine_.CanvasWidth());
    stats.set("pixelRatio", pixelRatio_);
    stats.set("backingWidth", backingWidth_);
    stats.set("backingHeight", backingHeight_);
    stats.set("muted", view_.Muted());
    stats.set("audio", audio_.State());
    stats.set("buildId", std::string(runner::BuildId()));
    stats.set("mirrorUpdates", static_cast<double>(mirror_.Updates()));
    stats.set("mirrorMs", mirror_.UpdateMs());
    stats.set("mirrorBytes", static_cast<double>(mirror_.Bytes()));
    stats.set("reducedMotion", view_.ReducedMotion());
    return stats;
}

val Page::ToPage(float canvasX, float canvasY) const {
    const view::Vec pixel = view_.Transform().ToPixels(engine::Point{canvasX, canvasY});
    val at = val::object();
    at.set("x", cssLeft_ + pixel.x * cssWidth_ / backingWidth_);
    at.set("y", cssTop_ + pixel.y * cssHeight_ / backingHeight_);
    return at;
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
        ReportFailure(error);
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
