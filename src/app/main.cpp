#include "engine/Engine.hpp"
#ifndef __EMSCRIPTEN__
#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "frontend/Icon.hpp"
#endif
#include "menu/SceneIndex.hpp"
#include "runner/ScriptRunner.hpp"
#include "runner/StateDump.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/HouseAds.hpp"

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
    std::string script; // headless: empty or "-" is standard input; in the window: none means play
    std::string screenshot;
    std::string font;
    bool mute = false;
    std::string writeIcon;
    hangman::houseads::Settings ads;
};

// Opens the script, or standard input; reports on err and gives null when the file cannot be read.
std::istream* OpenScript(const std::string& path, std::ifstream& file) {
    if (path.empty() || path == "-") {
        return &std::cin;
    }
    file.open(path);
    if (!file) {
        std::cerr << "hangman: cannot read script '" << path << "': " << std::strerror(errno) << '\n';
        return nullptr;
    }
    return &file;
}

std::uint64_t ChooseSeed(const Options& options) {
    return options.seed ? *options.seed : std::random_device{}();
}

int RunHeadless(const Options& options) {
    std::ifstream file;
    std::istream* script = OpenScript(options.script, file);
    if (script == nullptr) {
        return kUsageStatus;
    }
    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random(ChooseSeed(options));
    hangman::scenes::HouseAds ads(options.ads);
    hangman::scenes::GameSession session(clock, random, hangman::runner::LogPrinter(std::cout, std::cerr),
                                         ads.Provider());
    hangman::engine::Engine& engine = session.Engine();
    engine.Open(options.scene);
    return hangman::runner::RunScript(*script, engine, std::cout, std::cerr);
}

#ifdef __EMSCRIPTEN__
// The WebAssembly build of this program has no window (the web page is its own program).
int RunWindow(const Options&) {
    std::cerr << "hangman: this build has no window; run it with --headless\n";
    return kUsageStatus;
}

int WriteIcon(const std::string&) {
    std::cerr << "hangman: this build cannot write the icon\n";
    return kFailureStatus;
}
#else
std::optional<hangman::frontend::FontFiles> ChooseFonts(const Options& options) {
    if (!options.font.empty()) {
        return hangman::frontend::FontFiles{options.font, options.font};
    }
    std::optional<std::string> regular =
        hangman::frontend::FindFontFile("DejaVu Sans", hangman::frontend::FontWeight::Regular);
    if (!regular) {
        std::cerr
            << "hangman: no usable font: DejaVu Sans is not installed (Debian package fonts-dejavu-core); "
               "install it or pass --font PATH\n";
        return std::nullopt;
    }
    std::optional<std::string> bold =
        hangman::frontend::FindFontFile("DejaVu Sans", hangman::frontend::FontWeight::Bold);
    return hangman::frontend::FontFiles{*regular, bold.value_or(*regular)};
}

int RunWindow(const Options& options) {
    std::optional<hangman::frontend::FontFiles> fonts = ChooseFonts(options);
    if (!fonts) {
        return kFailureStatus;
    }
    std::ifstream file;
    std::istream* script = nullptr;
    if (!options.script.empty()) {
        script = OpenScript(options.script, file);
        if (script == nullptr) {
            return kUsageStatus;
        }
    }
    // A script or a screenshot runs on virtual time, so that what it shows is repeatable.
    const bool scripted = script != nullptr || !options.screenshot.empty();
    hangman::engine::VirtualClock virtualClock;
    hangman::engine::RealClock realClock;
    hangman::engine::Clock& clock = scripted ? static_cast<hangman::engine::Clock&>(virtualClock) : realClock;
    hangman::engine::SeededRandom random(ChooseSeed(options));
    hangman::scenes::HouseAds ads(options.ads);
    hangman::scenes::GameSession session(clock, random, hangman::runner::LogPrinter(std::cout, std::cerr),
                                         ads.Provider());
    hangman::engine::Engine& engine = session.Engine();

    std::optional<float> canvasHeight;
    if (scripted) {
        canvasHeight = hangman::engine::kCanvasHeight;
    }
    auto window = hangman::frontend::GameWindow::Open(
        engine,
        {.fonts = *fonts, .muted = options.mute, .interactive = !scripted, .canvasHeight = canvasHeight},
        std::cerr);
    if (!window) {
        return kFailureStatus;
    }
    if (!window->FontsUsable()) {
        std::cerr << "hangman: no usable font: cannot read '" << fonts->regular << "' as a font\n";
        return kFailureStatus;
    }
    engine.Open(options.scene);
    window->Refresh();
    int status = 0;
    if (script != nullptr) {
        status =
            hangman::runner::RunScript(*script, engine, std::cout, std::cerr, [&] { window->Refresh(); });
    } else if (options.screenshot.empty()) {
        window->Run();
    }
    if (status == 0 && !options.screenshot.empty() &&
        !window->SaveScreenshot(options.screenshot, std::cerr)) {
        status = kFailureStatus;
    }
    return status;
}

int WriteIcon(const std::string& path) {
    const bool saved = hangman::frontend::SaveIcon(path, 256);
    if (!saved) {
        std::cerr << "hangman: cannot write the icon '" << path << "'\n";
    }
    return saved ? 0 : kFailureStatus;
}
#endif

int Main(int argc, char** argv) {
    CLI::App app{"Hangman: guess the word letter by letter, in English or in Hungarian."};
    Options options;
    CLI::Option* headless =
        app.add_flag("--headless", options.headless, "Run without a window, driven by a script");
    app.add_option("--seed", options.seed,
                   "Seed of the random word draw (the same seed draws the same words)");
    app.add_option("--scene", options.scene, "Build index of the first scene")
        ->check(CLI::Range(hangman::menu::kFirstScene, hangman::menu::kLastScene));
    app.add_option("--script", options.script,
                   "Script of commands, one a line ('-' for standard input; headless, the default)");
    app.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the canvas after the script, then exit")
        ->excludes(headless);
    app.add_option("--font", options.font, "Font file to use instead of DejaVu Sans")->excludes(headless);
    app.add_flag("--mute", options.mute, "Start with the sound off");
    app.add_option("--write-icon", options.writeIcon, "Write the game's icon as a PNG file and exit")
        ->group("");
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

    try {
        if (!options.writeIcon.empty()) {
            return WriteIcon(options.writeIcon);
        }
        return options.headless ? RunHeadless(options) : RunWindow(options);
    } catch (const std::exception& error) {
        std::cerr << "hangman: error: " << error.what() << '\n';
        return kFailureStatus;
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "hangman: error: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "hangman: error: unexpected failure\n";
    }
    return kFailureStatus;
}
