// SPDX-License-Identifier: MIT
// The game's logic, headless: loading a scene, one frame, one guess, a whole scripted round, a dump, a
// save of the player's state to a file (which must stay under a millisecond), and a large save file.
#include "adprovider/HouseAds.hpp"
#include "runner/ScriptRunner.hpp"
#include "runner/StateDump.hpp"
#include "save/BackgroundStorage.hpp"
#include "save/FileStorage.hpp"
#include "save/Keeper.hpp"
#include "scenes/PlayerRecord.hpp"
#include "session/GameSession.hpp"
#include "view/AccessibleDescription.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

struct Game {
    explicit Game(int scene) { session.Engine().Open(scene); }

    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random{4}; // seed 4 draws "soap" first in scene 1
    hangman::adprovider::HouseAds ads{hangman::houseads::Settings{}};
    hangman::session::GameSession session{clock, random, [](hangman::engine::LogLevel, std::string_view) {},
                                          ads.Provider()};
};

void SceneLoadWithHooks(benchmark::State& state) {
    Game game(0);
    int scene = 1;
    for (auto _ : state) {
        game.session.Engine().LoadScene(scene);
        game.session.Engine().RunFrame();
        scene = scene % 4 + 1;
    }
}
BENCHMARK(SceneLoadWithHooks)->Unit(benchmark::kMicrosecond);

void OneFrameOfARound(benchmark::State& state) {
    Game game(2);
    for (auto _ : state) {
        game.session.Engine().RunFrame();
    }
}
BENCHMARK(OneFrameOfARound);

void AGuess(benchmark::State& state) {
    Game game(1);
    auto& engine = game.session.Engine();
    for (auto _ : state) {
        engine.Press("Key_x");
        engine.Press("SubmitButton");
        state.PauseTiming();
        engine.Press("NewRoundButton"); // a fresh round clears the used key
        state.ResumeTiming();
    }
}
BENCHMARK(AGuess);

void AFullScriptedRound(benchmark::State& state) {
    const std::string script =
        "press Key_s\npress SubmitButton\npress Key_o\npress SubmitButton\npress Key_a\n"
        "press SubmitButton\npress Key_p\npress SubmitButton\nframes 1\ndump\n";
    for (auto _ : state) {
        Game game(1);
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(hangman::runner::RunScript(in, game.session.Engine(), out, err));
    }
}
BENCHMARK(AFullScriptedRound)->Unit(benchmark::kMicrosecond);

void ADump(benchmark::State& state) {
    Game game(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hangman::runner::DumpState(game.session.Engine()));
    }
}
BENCHMARK(ADump)->Unit(benchmark::kMicrosecond);

// What every frame pays for the screen reader's description: the signature of what it depends on.
void DescriptionSignatureOfAnIdleFrame(benchmark::State& state) {
    Game game(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hangman::view::DescriptionSignature(game.session.Engine()));
    }
}
BENCHMARK(DescriptionSignatureOfAnIdleFrame);

// What a frame that changed pays: the description built again and the nodes that changed picked out.
void DescriptionOfAChangedFrame(benchmark::State& state) {
    Game game(1);
    auto& engine = game.session.Engine();
    hangman::view::AccessibleDescription before = hangman::view::Describe(engine);
    bool picked = false;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Press(picked ? "Key_e" : "Key_x");
        picked = !picked;
        state.ResumeTiming();
        hangman::view::AccessibleDescription now = hangman::view::Describe(engine);
        benchmark::DoNotOptimize(hangman::view::ChangedNodes(before, now));
        before = std::move(now);
    }
}
BENCHMARK(DescriptionOfAChangedFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// A finished round as the game saves it: the file read again, the round applied, written and synced
// through a temporary file, renamed. In the folder a desktop keeps it, or HANGMAN_BENCH_STATE_DIR.
// A finished round kept in a file, as the program keeps it: written by the caller itself (Synced), or
// handed to the writing thread (Behind), the cost a frame sees.
template <bool Behind>
void ASaveOfTheState(benchmark::State& state) {
    const char* dir = std::getenv("HANGMAN_BENCH_STATE_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(dir != nullptr ? dir : std::filesystem::temp_directory_path().string()) /
        "hangman-bench-state";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "state.json").string();
    std::filesystem::remove(path);
    const hangman::save::Catalogue catalogue =
        hangman::scenes::CatalogueOf(hangman::session::GameSceneRegistry());
    std::unique_ptr<hangman::save::Storage> storage = std::make_unique<hangman::save::FileStorage>(path);
    if constexpr (Behind) {
        storage = std::make_unique<hangman::save::BackgroundStorage>(std::move(storage));
    }
    {
        hangman::save::Keeper keeper(std::move(storage), catalogue, nullptr);
        bool won = false;
        for (auto _ : state) {
            won = !won;
            keeper.RecordRound("english-letters", won, 2);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ASaveOfTheState<false>)->Name("ASaveOfTheState/Synced")->Unit(benchmark::kMicrosecond);
BENCHMARK(ASaveOfTheState<true>)->Name("ASaveOfTheState/Behind")->Unit(benchmark::kMicrosecond);

// A save file grown large (by a later version of the game, or by hand), read and written over again:
// the cost must grow in step with its size.
void ALargeSaveFileReadAndWritten(benchmark::State& state) {
    const hangman::save::Catalogue catalogue =
        hangman::scenes::CatalogueOf(hangman::session::GameSceneRegistry());
    std::string base = R"({"version":1,"stats":{)";
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        base += (i == 0 ? "\"kind-" : ",\"kind-") + std::to_string(i) +
                R"(":{"played":3,"won":1,"note":"\u00e9t\u00e9","ratio":0.333})";
    }
    base += "}}";
    for (auto _ : state) {
        const hangman::save::Loaded loaded = hangman::save::Parse(base, catalogue);
        benchmark::DoNotOptimize(hangman::save::Serialise(loaded.state, base));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(base.size()));
}
BENCHMARK(ALargeSaveFileReadAndWritten)
    ->RangeMultiplier(8)
    ->Range(8, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
