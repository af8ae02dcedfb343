#include "engine/Engine.hpp"
#include "runner/ScriptRunner.hpp"
#include "runner/StateDump.hpp"
#include "scenes/GameSession.hpp"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    int scene = 0;
    std::string script = "-";
    hangman::houseads::Settings ads;
};

std::string SceneList(const hangman::engine::Engine& engine) {
    std::string list;
    for (int index : engine.BuildIndices()) {
        list += (list.empty() ? "" : ", ") + std::to_string(index);
    }
    return list;
}

int RunHeadless(const Options& options) {
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random(seed);
    hangman::scenes::GameSession session(clock, random, hangman::runner::LogPrinter(std::cout, std::cerr),
                                         options.ads);
    hangman::engine::Engine& engine = session.Engine();
    if (!engine.HasScene(options.scene)) {
        std::cerr << "hangman: this build has no scene " << options.scene << " yet (it has "
                  << SceneList(engine) << ")\n";
        return kUsageStatus;
    }

    std::ifstream file;
    std::istream* script = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "hangman: cannot read script '" << options.script << "': " << std::strerror(errno)
                      << '\n';
            return kUsageStatus;
        }
        script = &file;
    }
    engine.Open(options.scene);
    return hangman::runner::RunScript(*script, engine, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hangman: guess the word letter by letter, in English or in Hungarian."};
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window, driven by a script");
    app.add_option("--seed", options.seed,
                   "Seed of the random word draw (the same seed draws the same words)");
    app.add_option("--scene", options.scene, "Build index of the first scene")->check(CLI::Range(0, 4));
    app.add_option("--script", options.script, "Script of commands, one a line ('-' for standard input)");
    app.add_option("--ad-latency", options.ads.latency, "Seconds an ad takes to load")
        ->check(CLI::Range(0.0, 60.0))
        ->capture_default_str();
    app.add_option("--ad-fill", options.ads.fill, "Share of ad loads that succeed, 0 to 1")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    app.add_option("--ad-duration", options.ads.rewardedDuration, "Seconds a rewarded ad plays")
        ->check(CLI::Range(0.0, 60.0))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : kUsageStatus;
    }

    if (!options.headless) {
        std::cerr << "hangman: this build has no window yet; run it with --headless and a script\n";
        return kFailureStatus;
    }
    try {
        return RunHeadless(options);
    } catch (const std::exception& error) {
        std::cerr << "hangman: error: " << error.what() << '\n';
        return kFailureStatus;
    }
}
