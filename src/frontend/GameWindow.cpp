// SPDX-License-Identifier: MIT
#include "frontend/GameWindow.hpp"

#include "frontend/DescriptorWatch.hpp"
#include "frontend/Icon.hpp"
#include "view/FramePacer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace hangman::frontend {

namespace {

constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;
// Screenshots are drawn at this scale of the canvas, whatever the size of the window.
constexpr int kScreenshotScale = 2;

// OpenGL that Mesa emulates on the CPU (llvmpipe, softpipe) is slower to start and far heavier than
// SDL's own software renderer, and no faster for a 2D board.
bool IsEmulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix also covers SDL's "opengles" drivers. Renderers of other kinds are never asked
    // for a GL name.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so the program need not link against OpenGL. The call needs a current
    // GL context, which the renderer just created provides.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // A driver that gives no name is taken for hardware, so the renderer is kept.
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer_name(reinterpret_cast<const char*>(name));
    // The names are searched for anywhere in the string, because Mesa adds details around them, as
    // in "llvmpipe (LLVM ...)".
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (renderer_name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A hardware renderer where there is one, the software renderer otherwise. A renderer the player
// names in SDL_RENDER_DRIVER is taken as it is.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && SDL_getenv("SDL_RENDER_DRIVER") == nullptr && IsEmulatedOpenGl(renderer)) {
        // A window can have only one renderer, so this one has to go before the software renderer
        // is created. Clearing the pointer sends this case down the same path as a failed
        // creation.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        // Without this hint SDL may show the software renderer's surface through a 3D texture,
        // which could bring the emulated OpenGL back in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

} // namespace

std::unique_ptr<GameWindow> GameWindow::Open(engine::Engine& engine, const WindowOptions& options,
                                             std::ostream& err) {
    // Touch is handled as touch; SDL would otherwise also report every tap as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse is switched off as well, so a mouse click is not also reported as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Textures created from here on are scaled with linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!options.windowClass.empty()) {
        // The final 0 keeps a value the environment already has. Both variables are set before
        // SDL_Init because SDL reads them as its video driver starts.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err << "hangman: cannot open a window (" << SDL_GetError()
            << "); run with --headless to play without one" << std::endl;
        return nullptr;
    }
    // The driver's name may be null, and a string_view must not be built from a null pointer.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // A driver the player named in SDL_VIDEODRIVER is accepted even if it shows nothing, and so is
    // any driver when the window is not interactive.
    if (options.interactive && SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
        (driver == "offscreen" || driver == "dummy")) {
        // SDL falls back to a driver that shows nothing when it finds no display.
        err << "hangman: cannot open a window (no display found); run with --headless to play without one"
            << std::endl;
        SDL_Quit();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        err << "hangman: cannot start the font renderer: " << TTF_GetError() << std::endl;
        // No object owns the libraries yet, so each failure from here on undoes by hand what has
        // been started, latest first.
        SDL_Quit();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow("Hangman", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                         kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        err << "hangman: cannot open a window (" << SDL_GetError()
            << "); run with --headless to play without one" << std::endl;
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    // The icon is optional: the window opens without it when it cannot be drawn. SDL keeps its own
    // copy, so the surface can be freed at once.
    if (SDL_Surface* icon = DrawIcon(64)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_Renderer* renderer = CreateRenderer(window);
    if (renderer == nullptr) {
        err << "hangman: cannot draw in the window: " << SDL_GetError() << std::endl;
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    // The new object takes over the window and the renderer, which ends the clean-up by hand
    // above.
    return std::unique_ptr<GameWindow>(new GameWindow(engine, window, renderer, options, err));
}

GameWindow::GameWindow(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                       const WindowOptions& options, std::ostream& err)
    : windowOwner_(window), rendererOwner_(renderer), engine_(engine), window_(window), renderer_(renderer),
      fonts_(options.fonts), measure_(fonts_), painter_(renderer, &fonts_), audio_(options.muted, err),
      view_(engine, measure_,
            {.muted = options.muted,
             .reducedMotion = options.reducedMotion,
             .speak = options.speak,
             .canvasHeight = options.canvasHeight,
             .canvasWidth = options.canvasWidth}),
      speech_(options.speak ? Speech::Open(err) : nullptr) {
    SDL_StartTextInput();
    // An event type of our own that carries no data: its arrival is enough to end a wait in Run()
    // or Sleep().
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_RendererInfo info{};
    // This decides two things later: whether Show() may redraw only what changed, and how
    // Present() brings it to the screen.
    onWindowSurface_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The view needs its size in pixels before the first frame is laid out.
    Resized();
}

GameWindow::~GameWindow() = default;

GameWindow::Library::~Library() {
    // SDL_ttf builds on SDL, so it is shut down first.
    TTF_Quit();
    SDL_Quit();
}

// Takes the event that ended a wait and then everything else in the queue, so a burst of mouse
// movement is dealt with in one go before the loop asks the pacer again.
void GameWindow::HandleWaiting(const SDL_Event& first) {
    Handle(first);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void GameWindow::Run(const std::function<bool()>& stopRequested, int stopDescriptor) {
    // An empty function is allowed and means that no stop is ever requested.
    const auto stop = [&stopRequested] { return stopRequested && stopRequested(); };
    // The event type is copied into the lambda, so other threads that call it touch no member of
    // the window. SDL_PushEvent may be called from any thread.
    const auto wake = [type = wakeEvent_] {
        SDL_Event wake{};
        wake.type = type;
        SDL_PushEvent(&wake);
    };
    // A task posted from another thread, or a signal, wakes the loop from its sleep.
    engine_.SetWakeUp(wake);
    // A local object, so its thread is joined when Run() returns and cannot call wake after that.
    const DescriptorWatch stopWatch(stopDescriptor, wake);
    view::FramePacer pacer(engine_.Time());
    Show(view_.CatchUp());
    while (!quit_ && !engine_.QuitRequested() && !stop()) {
        // The pacer is asked anew on every turn, so a wait that an event cut short is simply
        // worked out again from the current time.
        const view::FramePacer::Decision next = pacer.Next(engine_.Time());
        SDL_Event event;
        switch (next.kind) {
        case view::FramePacer::Decision::Kind::Wait:
            // Rounded up: a wait cut short would wake before the frame is due and spin.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(next.seconds * 1000.0))) != 0) {
                HandleWaiting(event);
            }
            break;
        case view::FramePacer::Decision::Kind::Sleep:
            Sleep(next.seconds, stop, stopWatch.Watching());
            // The pacer is told after every sleep, whether the time ran out, an event came or a
            // stop was requested.
            pacer.Wake(engine_.Time());
            break;
        case view::FramePacer::Decision::Kind::RunFrame:
            pacer.FrameRan(engine_.Time(), Show(view_.StepFrame()));
            break;
        }
    }
    // From here on a task posted to the engine no longer pushes an SDL event.
    engine_.SetWakeUp({});
}

void GameWindow::Sleep(double seconds, const std::function<bool()>& stop, bool stopWakes) {
    constexpr Uint64 kStopCheck = 100;
    const bool forever = std::isinf(seconds);
    // An infinite sleep gets no deadline, as converting infinity to an integer is undefined. The 0
    // is never compared, because the test below looks at forever first.
    const Uint64 deadline = forever ? 0 : SDL_GetTicks64() + static_cast<Uint64>(std::ceil(seconds * 1000.0));
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (!forever && now >= deadline) {
            return;
        }
        Uint64 timeout = forever ? kStopCheck : deadline - now;
        // When no descriptor can wake the loop, the sleep is cut into slices of at most 100 ms
        // with stop() asked after each: 250 ms becomes about 100, 100 and 50.
        if (!stopWakes) {
            timeout = std::min(timeout, kStopCheck);
        }
        // SDL takes the timeout as an int, and a larger value could turn negative. Cutting it only
        // costs another turn, since the loop runs on to the deadline.
        timeout = std::min<Uint64>(timeout, std::numeric_limits<int>::max());
        SDL_Event event;
        // The wait without a timeout is used only when there is no deadline and a stop wakes the
        // loop by itself, so an idle window does not wake up periodically.
        const int came = forever && stopWakes ? SDL_WaitEvent(&event)
                                              : SDL_WaitEventTimeout(&event, static_cast<int>(timeout));
        // Any event ends the sleep, even before the deadline, because handling it may have made a
        // new frame due.
        if (came != 0) {
            HandleWaiting(event);
            return;
        }
        if (stop()) {
            return;
        }
    }
}

void GameWindow::StepAndDraw() { Show(view_.StepFrame()); }

void GameWindow::SetReducedMotion(bool reduced) {
    // Setting the same value again costs no redraw.
    if (reduced != view_.ReducedMotion()) {
        view_.SetReducedMotion(reduced);
        view_.Invalidate();
    }
}

void GameWindow::Refresh() {
    SDL_Event event;
    // Handles what is already queued without waiting for more, so the picture shown next reflects
    // that input.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    Show(view_.CatchUp());
}

void GameWindow::Resized() {
    int width = 0;
    int height = 0;
    // This is the size in pixels, which on a high-density display is larger than the window's size
    // in its own units.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    view_.Resize(width, height);
}

double GameWindow::Show(view::FrameOutput&& output) {
    // Sound and speech come before the test for a drawing, since a frame may have them without a
    // new picture. Play() is called even with no events, as that is when finished tunes are taken
    // in.
    audio_.Play(output.sounds);
    if (speech_) {
        speech_->Say(output.speech);
    }
    if (!output.drawing) {
        return output.nextFrameAt;
    }
    const bool first = view_.FramesDrawn() == 1;
    if (!onWindowSurface_) {
        // A hardware renderer's back buffer holds nothing certain after a present: it is drawn whole.
        painter_.Forget();
    }
    const SDL_Rect changed = painter_.Update(std::move(*output.drawing));
    Present(changed);
    if (first && !reportedFirstFrame_ && SDL_getenv("HANGMAN_REPORT_FIRST_FRAME") != nullptr) {
        // For the start-up benchmark: the wall-clock time of the first presented frame.
        reportedFirstFrame_ = true;
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(
            stderr, "first-frame %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
    }
    return output.nextFrameAt;
}

void GameWindow::Present(const SDL_Rect& changed) {
    // When the painter found nothing different, nothing is sent to the screen.
    if (SDL_RectEmpty(&changed) == SDL_TRUE) {
        return;
    }
    if (onWindowSurface_) {
        // SDL queues drawing commands, so they have to be carried out on the window's surface
        // before the changed part of it is copied to the screen.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

bool GameWindow::SaveScreenshot(const std::string& path, std::string& error, const StopRequested& stopped) {
    const view::DrawList drawing = view_.DrawCanvas(kScreenshotScale);
    const int width = drawing.width;
    const int height = drawing.height;
    // The picture goes to a texture of its own, so its size does not depend on the window's.
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = false;
    // Both allocations are tested here together, so either may be null. The clean-up below tests
    // each one again.
    if (target != nullptr && surface != nullptr && SDL_SetRenderTarget(renderer_, target) == 0) {
        painter_.Execute(drawing);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) == 0) {
            saved = SavePng(surface, path, error, stopped);
        } else {
            error = SDL_GetError();
        }
        // Drawing has to return to the window before the texture is destroyed, whether or not the
        // pixels could be read.
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        error = SDL_GetError();
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    if (target != nullptr) {
        SDL_DestroyTexture(target);
    }
    // The painter's record of the window's picture no longer holds after the drawing above, so the
    // next update paints everything.
    painter_.Forget();
    view_.Invalidate(); // the window's own picture is drawn again at its scale
    return saved;
}

WindowPixels GameWindow::Pixels() {
    WindowPixels pixels;
    SDL_GetRendererOutputSize(renderer_, &pixels.width, &pixels.height);
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    // A row is width times 4 bytes: 405 pixels give 1620. With no pixels the read is skipped, and
    // that case returns an empty result just as a failed read does.
    if (pixels.argb.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                    pixels.argb.data(), pixels.width * 4) != 0) {
        return {};
    }
    return pixels;
}

view::Vec GameWindow::ToOutput(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // SDL reports the mouse in window units, while the view works in pixels. With a window 405
    // wide and an output 810 wide the ratio is 2, so x = 100 becomes 200. The ratio of the widths
    // serves both axes, and a window of width 0 gets 1 to avoid dividing by zero.
    const float ratio =
        windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0F;
    return {windowX * ratio, windowY * ratio};
}

void GameWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The view learns the new size here at once, without waiting for SDL's size event.
    Resized();
    painter_.Forget();
    view_.Invalidate();
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL sends this event for changes made by the program as well as by the user.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Resized();
        }
        // After a resize or an exposure the old picture cannot be relied on, so the painter
        // forgets it and the view has to draw again.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            painter_.Forget();
            view_.Invalidate();
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        // Losing the device means losing the textures themselves, so they are dropped and made
        // anew. In the next case only the contents of render targets are gone, and forgetting the
        // picture is enough.
        painter_.DropTextures();
        view_.Invalidate();
        break;
    case SDL_RENDER_TARGETS_RESET:
        painter_.Forget();
        view_.Invalidate();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The other mouse buttons do nothing.
        if (event.button.button == SDL_BUTTON_LEFT) {
            const view::Vec at =
                ToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                view_.PointerDown(at.x, at.y);
            } else {
                view_.PointerUp(at.x, at.y);
            }
        }
        break;
    case SDL_MOUSEMOTION: {
        const view::Vec at = ToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        view_.PointerMove(at.x, at.y);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
        int width = 0;
        int height = 0;
        // SDL gives finger positions as fractions of the window, from 0 to 1. They become window
        // units first, 0.5 of 405 being 202.5, and ToOutput() then turns those into pixels.
        SDL_GetWindowSize(window_, &width, &height);
        const view::Vec at = ToOutput(event.tfinger.x * static_cast<float>(width),
                                      event.tfinger.y * static_cast<float>(height));
        if (event.type == SDL_FINGERDOWN) {
            view_.PointerDown(at.x, at.y);
        } else {
            view_.PointerUp(at.x, at.y);
            // A lifted finger leaves no pointer behind, unlike a mouse, so nothing should stay
            // hovered. This comes after PointerUp(), which still needs the position to complete
            // the tap.
            view_.PointerLeave();
        }
        break;
    }
    case SDL_TEXTINPUT:
        // Control+M arrives as a key, never as text.
        for (const char* c = event.text.text; *c != '\0'; ++c) {
            if (const std::optional<platform::Key> key = platform::KeyForCharacter(*c)) {
                view_.Key(*key);
            }
        }
        break;
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            view_.Key(platform::Key::Enter);
            break;
        case SDLK_ESCAPE:
            view_.Key(platform::Key::Escape);
            break;
        case SDLK_BACKSPACE:
            view_.Key(platform::Key::Backspace);
            break;
        case SDLK_TAB:
            view_.Key((event.key.keysym.mod & KMOD_SHIFT) != 0 ? platform::Key::ShiftTab
                                                               : platform::Key::Tab);
            break;
        case SDLK_SPACE:
            view_.Key(platform::Key::Space);
            break;
        case SDLK_F11:
            ToggleFullscreen();
            break;
        case SDLK_m:
            // A plain M is ignored here because it arrives as text and is handled under
            // SDL_TEXTINPUT; taking it here too would count it twice.
            if ((event.key.keysym.mod & KMOD_CTRL) != 0) {
                view_.Key(platform::Key{'m'}, {.control = true});
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace hangman::frontend
