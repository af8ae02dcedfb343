#pragma once

#include "engine/Engine.hpp"
#include "frontend/Audio.hpp"
#include "frontend/Fonts.hpp"
#include "frontend/SceneRenderer.hpp"

#include <SDL.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace hangman::frontend {

struct WindowOptions {
    FontFiles fonts;
    bool muted = false;
    // A player's window must be seen: then an invisible fallback video driver means there is no display.
    bool interactive = true;
};

// The desktop window: draws the engine's scenes, plays their sounds, and turns mouse, touch and
// keyboard into presses. It knows the engine, never the game.
class GameWindow {
public:
    // Null, with a message on err, when no window can be opened.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::ostream& err);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool FontsUsable() { return fonts_.Get(16, false) != nullptr; }

    // Plays at 60 frames a second on the engine's clock until the player quits, or until
    // stopRequested, asked between frames and while the window sleeps, says the program must stop.
    void Run(engine::Engine& engine, const std::function<bool()>& stopRequested = {});
    // Handles waiting input and draws the frame if anything changed; for a script-driven window.
    void Refresh(engine::Engine& engine);
    // Whether the player closed the window (the window's own close button or the system's quit).
    bool CloseRequested() const { return quit_; }
    // Writes the canvas, at twice its size, as a PNG file; false, with the reason in error, when it cannot.
    bool SaveScreenshot(const engine::Engine& engine, const std::string& path, std::string& error);

    // A frame's cost, for measuring: one engine frame and a draw when something changed.
    void StepAndDraw(engine::Engine& engine);

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options, std::ostream& err);

    void Handle(const SDL_Event& event, engine::Engine& engine);
    void PointerDown(float windowX, float windowY, engine::Engine& engine);
    void PointerMoved(float windowX, float windowY, engine::Engine& engine);
    void PointerUp(float windowX, float windowY, engine::Engine& engine);
    engine::Point ToCanvas(float windowX, float windowY) const;
    void Key(const std::string& key, engine::Engine& engine);
    void DrawIfChanged(engine::Engine& engine);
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
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontCache fonts_;
    SceneRenderer drawer_;
    Audio audio_;
    PointerState pointer_;
    bool pressedSpeaker_ = false;
    const engine::Scene* scene_ = nullptr;
    std::optional<std::uint64_t> drawn_;
    bool quit_ = false;
    bool reportedFirstFrame_ = false;
    Uint32 wakeEvent_ = 0;
};

} // namespace hangman::frontend
