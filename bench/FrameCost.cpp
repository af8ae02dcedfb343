// The cost of one frame of a round in the window, software renderer: the engine's frame and a draw.
#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/HouseAds.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

struct Fixture {
    Fixture() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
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
    hangman::scenes::HouseAds ads{{}};
    hangman::scenes::GameSession session{clock, random, [](hangman::engine::LogLevel, std::string_view) {},
                                         ads.Provider()};
    std::unique_ptr<hangman::frontend::GameWindow> window;
};

void FrameWithAChangedLabel(benchmark::State& state) {
    Fixture fixture;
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
    fixture.window->StepAndDraw();
    for (auto _ : state) {
        fixture.window->StepAndDraw();
    }
}
BENCHMARK(FrameWithNoChange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
