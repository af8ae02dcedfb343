// SPDX-License-Identifier: MIT
// The cost of one frame of a round in the window, software renderer: the engine's frame and a draw; and
// the cost of showing the whole of a bare window of the same size, which a frame that redraws only
// what changed must beat. Runs under SDL_VIDEODRIVER as set (an X server's display, or the dummy driver).
#include "adprovider/HouseAds.hpp"
#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "session/GameSession.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

struct Fixture {
    Fixture() {
        if (std::getenv("DISPLAY") == nullptr) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        using hangman::view::FontWeight;
        const auto regular = hangman::frontend::FindFontFile("DejaVu Sans", FontWeight::Regular);
        const auto bold = hangman::frontend::FindFontFile("DejaVu Sans", FontWeight::Bold);
        session.Engine().Open(1);
        window = hangman::frontend::GameWindow::Open(
            session.Engine(),
            {.fonts = {regular.value_or(""), bold.value_or(regular.value_or(""))}, .muted = true}, std::cerr);
    }

    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random{1};
    hangman::adprovider::HouseAds ads{hangman::houseads::Settings{}};
    hangman::session::GameSession session{clock, random, [](hangman::engine::LogLevel, std::string_view) {},
                                          ads.Provider()};
    std::unique_ptr<hangman::frontend::GameWindow> window;
};

void FrameWithAChangedLabel(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.window) {
        state.SkipWithError("no window");
        return;
    }
    state.SetLabel(SDL_GetCurrentVideoDriver());
    auto& engine = fixture.session.Engine();
    auto* guess = engine.Current().FindObject("GuessLabel")->LabelPartOrNull();
    bool flip = false;
    for (auto _ : state) {
        guess->SetText(flip ? u"a" : u"b");
        flip = !flip;
        fixture.window->StepAndDraw();
    }
}
BENCHMARK(FrameWithAChangedLabel)->Unit(benchmark::kMicrosecond);

void FrameWithNoChange(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.window) {
        state.SkipWithError("no window");
        return;
    }
    fixture.window->StepAndDraw();
    for (auto _ : state) {
        fixture.window->StepAndDraw();
    }
}
BENCHMARK(FrameWithNoChange)->Unit(benchmark::kMicrosecond);

// A bare window of the game's size under the same video driver, on the software renderer the game
// picks where OpenGL is only emulated: the whole of it shown each time, unchanged or cleared first.
void BareWholeWindow(benchmark::State& state, bool clear) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Hangman", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
    } else {
        state.SetLabel(SDL_GetCurrentVideoDriver());
        SDL_SetRenderDrawColor(renderer, 240, 236, 228, 255);
        SDL_RenderClear(renderer);
        for (auto _ : state) {
            if (clear) {
                SDL_RenderClear(renderer);
            }
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}
BENCHMARK_CAPTURE(BareWholeWindow, Present, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareWholeWindow, ClearAndPresent, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
