// SPDX-License-Identifier: MIT
#pragma once

// The SDL2 front end.
// Implemented: the window (resizable, full screen on F11, high DPI), drawing of the view's draw list
// with SDL's renderer and SDL_ttf, redrawing and showing only what changed, fonts through fontconfig,
// sound through SDL's audio, mouse, touch and keyboard input, sleeping while nothing can change, PNG
// screenshots, the window icon.
// Not implemented: text input methods beyond single letters and digits, game controllers.
#include "engine/Engine.hpp"
#include "frontend/Audio.hpp"
#include "frontend/Fonts.hpp"
#include "frontend/Icon.hpp"
#include "frontend/Painter.hpp"
#include "view/GameView.hpp"

#include <SDL.h>

#include "frontend/Speech.hpp"
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include <cstdint>
#include <string>
#include <vector>

namespace hangman::frontend {

struct WindowOptions {
    FontFiles fonts;
    bool muted = false;
    bool reducedMotion = false;
    // Say the focus and the announcements aloud through speech-dispatcher.
    bool speak = false;
    // A player's window must be seen: then an invisible fallback video driver means there is no display.
    bool interactive = true;
    // Fixed for scripted runs; otherwise the window's shape decides it.
    std::optional<float> canvasHeight{};
    std::optional<float> canvasWidth{};
    // The window's class (X11) and application id (Wayland), by which a desktop finds the window's
    // .desktop file; SDL's environment variables for them, when set, win.
    std::string windowClass{};
};

// What the window shows: rows of ARGB pixels.
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb{};
};

// The desktop window: draws the engine's scenes through the view, plays their sounds, and turns mouse,
// touch and keyboard into presses. It knows the engine, never the game.
class GameWindow {
public:
    // Null, with a message on err, when no window can be opened.
    static std::unique_ptr<GameWindow> Open(engine::Engine& engine, const WindowOptions& options,
                                            std::ostream& err);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool FontsUsable() { return fonts_.Get(16, view::FontWeight::Regular) != nullptr; }

    // Plays at 60 frames a second on the engine's clock while anything moves, and sleeps until the
    // next timed change or event otherwise, until the player quits or stopRequested, asked between
    // frames, says the program must stop. stopDescriptor, readable once stopRequested may have turned
    // true (a signal's self-pipe), wakes the sleeping window; without one it looks ten times a second.
    void Run(const std::function<bool()>& stopRequested = {}, int stopDescriptor = -1);
    // Handles waiting input and draws the frame if anything changed; for a script-driven window.
    void Refresh();
    // Whether the player closed the window (the window's own close button or the system's quit).
    bool CloseRequested() const { return quit_; }
    // Writes the canvas, at twice its size, as a PNG file; false, with the reason in error, when it cannot.
    bool SaveScreenshot(const std::string& path, std::string& error, const StopRequested& stopped = {});

    // What the window shows now; empty when it cannot be read.
    WindowPixels Pixels();

    // Plays the animations, or keeps the scenes still, from the next frame on.
    void SetReducedMotion(bool reduced);

    // A frame's cost, for measuring: one engine frame and a draw when something changed.
    void StepAndDraw();

private:
    GameWindow(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
               const WindowOptions& options, std::ostream& err);

    void Handle(const SDL_Event& event);
    void HandleWaiting(const SDL_Event& first);
    // Waits up to this long (forever when infinite) for an event and handles what came, or until stop
    // says to end. Without stopWakes (a stop that wakes the window itself), stop is asked ten times a
    // second.
    void Sleep(double seconds, const std::function<bool()>& stop, bool stopWakes);
    // From window coordinates to the renderer's output pixels.
    view::Vec ToOutput(float windowX, float windowY) const;
    void Resized();
    // Plays the frame's sounds and presents its drawing; when the next frame has work to do.
    double Show(view::FrameOutput&& output);
    // Shows the part of the output that changed.
    void Present(const SDL_Rect& changed);
    void ToggleFullscreen();

    // Shuts SDL down last, after everything below is gone.
    struct Library {
        Library() = default;
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };

    Library library_;
    std::unique_ptr<SDL_Window, WindowDeleter> windowOwner_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> rendererOwner_;
    engine::Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontCache fonts_;
    FontMeasure measure_;
    Painter painter_;
    Audio audio_;
    view::GameView view_;
    std::unique_ptr<Speech> speech_;
    bool quit_ = false;
    bool reportedFirstFrame_ = false;
    Uint32 wakeEvent_ = 0;
    // The software renderer draws on the window's surface, which keeps its pixels from frame to frame
    // and shows a part of itself alone.
    bool onWindowSurface_ = false;
};

} // namespace hangman::frontend
