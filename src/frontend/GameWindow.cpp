#include "frontend/GameWindow.hpp"

#include "frontend/Icon.hpp"

#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>

namespace hangman::frontend {

namespace {

constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;
constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
constexpr int kScreenshotScale = 2;
// How long a sleeping window goes without looking whether the program was asked to stop.
constexpr int kStopCheckMilliseconds = 100;

// OpenGL that Mesa emulates on the CPU (llvmpipe, softpipe) is slower to start and far heavier than
// SDL's own software renderer, and no faster for a 2D board.
bool IsEmulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer_name(reinterpret_cast<const char*>(name));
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
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

} // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::ostream& err) {
    // Touch is handled as touch; SDL would otherwise also report every tap as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err << "hangman: cannot open a window (" << SDL_GetError()
            << "); run with --headless to play without one" << std::endl;
        return nullptr;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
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
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, options, err));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options,
                       std::ostream& err)
    : windowOwner_(window), rendererOwner_(renderer), window_(window), renderer_(renderer),
      fonts_(options.fonts), drawer_(renderer, fonts_), audio_(options.muted, err) {
    SDL_StartTextInput();
    wakeEvent_ = SDL_RegisterEvents(1);
}

GameWindow::~GameWindow() = default;

GameWindow::Library::~Library() {
    TTF_Quit();
    SDL_Quit();
}

void GameWindow::Run(engine::Engine& engine, const std::function<bool()>& stopRequested) {
    const auto stop = [&stopRequested] { return stopRequested && stopRequested(); };
    // A task posted from another thread wakes the loop from its sleep.
    engine.SetWakeUp([type = wakeEvent_] {
        SDL_Event wake{};
        wake.type = type;
        SDL_PushEvent(&wake);
    });
    double next = engine.Time();
    DrawIfChanged(engine);
    while (!quit_ && !engine.QuitRequested() && !stop()) {
        const double now = engine.Time();
        if (now < next) {
            // Rounded up: a wait cut short would wake before the frame is due and spin.
            const int wait = static_cast<int>(std::ceil((next - now) * 1000.0));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, wait) != 0) {
                Handle(event, engine);
                while (SDL_PollEvent(&event) != 0) {
                    Handle(event, engine);
                }
            }
            continue;
        }
        StepAndDraw(engine);
        next += kFrameSeconds;
        if (now - next > 0.25) {
            next = now + kFrameSeconds; // after a long stall, do not run the missed frames in a burst
        }
        if (engine.Settled()) {
            // Nothing will change until the player does something: sleep until an event comes.
            SDL_Event event;
            while (SDL_WaitEventTimeout(&event, kStopCheckMilliseconds) == 0) {
                if (stop()) {
                    return;
                }
            }
            Handle(event, engine);
            while (SDL_PollEvent(&event) != 0) {
                Handle(event, engine);
            }
            next = engine.Time();
        }
    }
}

void GameWindow::StepAndDraw(engine::Engine& engine) {
    engine.RunFrame();
    audio_.Sync(engine);
    DrawIfChanged(engine);
}

void GameWindow::Refresh(engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, engine);
    }
    audio_.Sync(engine);
    DrawIfChanged(engine);
}

void GameWindow::DrawIfChanged(engine::Engine& engine) {
    if (scene_ != &engine.Current()) {
        pointer_ = {}; // the objects under the pointer went with the old scene
        scene_ = &engine.Current();
    }
    const std::uint64_t signature = drawer_.Signature(engine, pointer_, audio_.Muted());
    if (drawn_ == signature) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    drawer_.Draw(engine, CanvasTransform::Fit(width, height), pointer_, audio_.Muted());
    SDL_RenderPresent(renderer_);
    if (!drawn_ && !reportedFirstFrame_ && SDL_getenv("HANGMAN_REPORT_FIRST_FRAME") != nullptr) {
        // For the start-up benchmark: the wall-clock time of the first presented frame.
        reportedFirstFrame_ = true;
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(
            stderr, "first-frame %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
    }
    drawn_ = signature;
}

bool GameWindow::SaveScreenshot(const engine::Engine& engine, const std::string& path, std::string& error) {
    const int width = static_cast<int>(engine::kCanvasWidth) * kScreenshotScale;
    const int height = static_cast<int>(engine::kCanvasHeight) * kScreenshotScale;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = false;
    if (target != nullptr && surface != nullptr && SDL_SetRenderTarget(renderer_, target) == 0) {
        drawer_.Draw(engine, CanvasTransform{static_cast<float>(kScreenshotScale), 0, 0}, {}, audio_.Muted());
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) == 0) {
            saved = SavePng(surface, path, error);
        } else {
            error = SDL_GetError();
        }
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
    drawn_.reset(); // the window's own picture is drawn again at its scale
    return saved;
}

engine::Point GameWindow::ToCanvas(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const float ratio =
        windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0F;
    return CanvasTransform::Fit(outputWidth, outputHeight).ToCanvas(windowX * ratio, windowY * ratio);
}

void GameWindow::PointerDown(float windowX, float windowY, engine::Engine& engine) {
    const engine::Point at = ToCanvas(windowX, windowY);
    pressedSpeaker_ = kSpeakerButton.Contains(at);
    pointer_.pressed = pressedSpeaker_ ? nullptr : engine.ButtonAt(at);
    pointer_.hovered = pointer_.pressed;
}

void GameWindow::PointerMoved(float windowX, float windowY, engine::Engine& engine) {
    pointer_.hovered = engine.ButtonAt(ToCanvas(windowX, windowY));
}

void GameWindow::PointerUp(float windowX, float windowY, engine::Engine& engine) {
    const engine::Point at = ToCanvas(windowX, windowY);
    if (pressedSpeaker_ && kSpeakerButton.Contains(at)) {
        audio_.ToggleMute();
    } else if (pointer_.pressed != nullptr && engine.ButtonAt(at) == pointer_.pressed) {
        // A press counts where it is let go over the button it started on, as on a phone.
        engine.QueuePress(pointer_.pressed->Name());
        audio_.Click();
    }
    pressedSpeaker_ = false;
    pointer_.pressed = nullptr;
    pointer_.hovered = engine.ButtonAt(at);
}

void GameWindow::Key(const std::string& key, engine::Engine& engine) {
    if (engine.HandlesKey(key)) {
        engine.QueueKey(key);
        audio_.Click();
    } else if (key == "m" || key == "M") {
        audio_.ToggleMute(); // only where no letter key takes the M
    }
}

void GameWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    drawn_.reset();
}

void GameWindow::Handle(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            drawn_.reset();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            PointerDown(static_cast<float>(event.button.x), static_cast<float>(event.button.y), engine);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            PointerUp(static_cast<float>(event.button.x), static_cast<float>(event.button.y), engine);
        }
        break;
    case SDL_MOUSEMOTION:
        PointerMoved(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), engine);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const float x = event.tfinger.x * static_cast<float>(width);
        const float y = event.tfinger.y * static_cast<float>(height);
        if (event.type == SDL_FINGERDOWN) {
            PointerDown(x, y, engine);
        } else {
            PointerUp(x, y, engine);
            pointer_.hovered = nullptr; // a finger leaves no hover behind
        }
        break;
    }
    case SDL_TEXTINPUT:
        for (const char* c = event.text.text; *c != '\0'; ++c) {
            const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
            const bool digit = *c >= '0' && *c <= '9';
            if (letter || digit) {
                Key(std::string(1, *c), engine);
            }
        }
        break;
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            Key("Enter", engine);
            break;
        case SDLK_ESCAPE:
            Key("Escape", engine);
            break;
        case SDLK_F11:
            ToggleFullscreen();
            break;
        case SDLK_m:
            if ((event.key.keysym.mod & KMOD_CTRL) != 0) {
                audio_.ToggleMute();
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
