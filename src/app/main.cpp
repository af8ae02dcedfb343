// SPDX-License-Identifier: MIT
#include "app/Interrupts.hpp"
#include "app/Options.hpp"
#include "app/ScriptFile.hpp"
#include "app/StandardOutput.hpp"
#include "engine/Engine.hpp"
#ifndef __EMSCRIPTEN__
#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "frontend/Icon.hpp"
#endif
#include "runner/BuildId.hpp"
#include "runner/Printable.hpp"
#include "runner/ScriptRunner.hpp"
#include "runner/StateDump.hpp"
#ifndef __EMSCRIPTEN__
#include "save/BackgroundStorage.hpp"
#endif
#include "save/FileStorage.hpp"
#include "session/AdProviderChoice.hpp"
#include "session/GameSession.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

using hangman::app::InterruptStatus;
using hangman::app::Options;
using hangman::runner::Printable;

constexpr int kFailureStatus = 1;

bool IsStandardInput(const std::string& path) { return path.empty() || path == "-"; }

bool standardInputClosed = false;

// Opens the script in place of standard input unless it names standard input. 0, or the status to
// end with: a usage error with its message, or the signal that came while a FIFO waited for a writer.
int OpenScript(const std::string& path, hangman::app::ScriptFile& script) {
    if (IsStandardInput(path)) {
        if (standardInputClosed) {
            std::cerr << "hangman: cannot read script '-': standard input is closed\n";
            return hangman::app::kUsageStatus;
        }
        return 0;
    }
    for (;;) {
        if (const int status = InterruptStatus(); status != 0) {
            return status;
        }
        const int error = script.Open(path);
        if (error == 0) {
            return 0;
        }
        if (error != EINTR) {
            std::cerr << "hangman: cannot read script '" << Printable(path) << "': " << std::strerror(error)
                      << '\n';
            return hangman::app::kUsageStatus;
        }
    }
}

hangman::runner::ScriptHooks Hooks(const Options& options) {
    hangman::runner::ScriptHooks hooks;
    hooks.name = IsStandardInput(options.script) ? "-" : options.script;
    hooks.stopStatus = [] { return InterruptStatus(); };
    return hooks;
}

// The file the settings and statistics are kept in; none keeps them for this run only.
hangman::session::GameSession::Options KeptIn(const std::string& path) {
    hangman::session::GameSession::Options session;
    if (!path.empty()) {
#ifdef __EMSCRIPTEN__
        session.storage = std::make_unique<hangman::save::FileStorage>(path);
#else
        // The file's syncs cost a frame or more: a thread of its own does them.
        session.storage = std::make_unique<hangman::save::BackgroundStorage>(
            std::make_unique<hangman::save::FileStorage>(path));
#endif
    }
    return session;
}

std::uint64_t ChooseSeed(const Options& options) {
    return options.seed ? *options.seed : std::random_device{}();
}

int RunHeadless(const Options& options) {
    hangman::app::ScriptFile script;
    if (const int status = OpenScript(options.script, script); status != 0) {
        return status;
    }
    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random(ChooseSeed(options));
    const auto ads = hangman::session::MakeAdProvider(options.ads);
    hangman::session::GameSession session(clock, random, hangman::runner::LogPrinter(std::cout, std::cerr),
                                          ads->Provider(), KeptIn(options.state));
    hangman::engine::Engine& engine = session.Engine();
    engine.SetCanvasSize({static_cast<float>(options.canvasWidth), static_cast<float>(options.canvasHeight)});
    if (options.mute) {
        engine.SetSoundOn(false);
    }
    engine.Open(options.scene);
    return hangman::runner::RunScript(script, engine, std::cout, std::cerr, Hooks(options));
}

#ifdef __EMSCRIPTEN__
// The WebAssembly build of this program has no window (the web page is its own program).
int RunWindow(const Options&) {
    std::cerr << "hangman: this build has no window; run it with --headless\n";
    return hangman::app::kUsageStatus;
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
        hangman::frontend::FindFontFile("DejaVu Sans", hangman::view::FontWeight::Regular);
    if (!regular) {
        std::cerr
            << "hangman: no usable font: DejaVu Sans is not installed (Debian package fonts-dejavu-core); "
               "install it or pass --font PATH\n";
        return std::nullopt;
    }
    std::optional<std::string> bold =
        hangman::frontend::FindFontFile("DejaVu Sans", hangman::view::FontWeight::Bold);
    return hangman::frontend::FontFiles{*regular, bold.value_or(*regular)};
}

int RunWindow(const Options& options) {
    std::optional<hangman::frontend::FontFiles> fonts = ChooseFonts(options);
    if (!fonts) {
        return kFailureStatus;
    }
    const bool hasScript = !options.script.empty();
    hangman::app::ScriptFile script;
    if (hasScript) {
        if (const int status = OpenScript(options.script, script); status != 0) {
            return status;
        }
    }
    // A script or a screenshot runs on virtual time, so that what it shows is repeatable.
    const bool scripted = hasScript || !options.screenshot.empty();
    hangman::engine::VirtualClock virtualClock;
    hangman::engine::RealClock realClock;
    hangman::engine::Clock& clock = scripted ? static_cast<hangman::engine::Clock&>(virtualClock) : realClock;
    hangman::engine::SeededRandom random(ChooseSeed(options));
    const auto ads = hangman::session::MakeAdProvider(options.ads);
    const std::string state =
        !options.state.empty() || scripted ? options.state : hangman::save::DefaultStatePath().value_or("");
    hangman::session::GameSession session(clock, random, hangman::runner::LogPrinter(std::cout, std::cerr),
                                          ads->Provider(), KeptIn(state));
    hangman::engine::Engine& engine = session.Engine();

    // A scripted run keeps the canvas height it was given, so that its positions mean the same on any
    // screen; a player's window takes the height its shape gives.
    std::optional<float> canvasHeight;
    std::optional<float> canvasWidth;
    if (scripted || options.canvasHeightGiven || options.canvasWidthGiven) {
        canvasHeight = static_cast<float>(options.canvasHeight);
        canvasWidth = static_cast<float>(options.canvasWidth);
    }
    auto window = hangman::frontend::GameWindow::Open(
        engine,
        {.fonts = *fonts,
         .muted = options.mute,
         .reducedMotion = hangman::save::ReducesMotion(session.Keeper().Current().settings.reducedMotion,
                                                       options.reducedMotion),
         .speak = options.speak,
         .interactive = !scripted,
         .canvasHeight = canvasHeight,
         .canvasWidth = canvasWidth,
         .windowClass = HANGMAN_APP_ID},
        std::cerr);
    if (!window) {
        return kFailureStatus;
    }
    if (!window->FontsUsable()) {
        std::cerr << "hangman: no usable font: cannot read '" << Printable(fonts->regular)
                  << "' as a font: " << hangman::frontend::FontFileProblem(fonts->regular) << '\n';
        return kFailureStatus;
    }
    // The system's word on motion, for a player who leaves it to the system, is --reduced-motion.
    session.OnMotionChanged([&window, system = options.reducedMotion](hangman::save::Motion motion) {
        window->SetReducedMotion(hangman::save::ReducesMotion(motion, system));
    });
    engine.Open(options.scene);
    window->Refresh();
    int status = 0;
    if (hasScript) {
        hangman::runner::ScriptHooks hooks = Hooks(options);
        hooks.afterFrame = [&] { window->Refresh(); };
        hooks.whileWaiting = [&] { window->Refresh(); };
        // A script that has not ended when the window is closed has not done its work.
        hooks.stopStatus = [&] {
            const int interrupted = InterruptStatus();
            return interrupted != 0 ? interrupted : (window->CloseRequested() ? kFailureStatus : 0);
        };
        status = hangman::runner::RunScript(script, engine, std::cout, std::cerr, hooks);
    } else if (options.screenshot.empty()) {
        window->Run([] { return InterruptStatus() != 0; }, hangman::app::InterruptDescriptor());
    }
    if (status == 0) {
        status = InterruptStatus();
    }
    if (status == 0 && !options.screenshot.empty()) {
        std::string error;
        if (!window->SaveScreenshot(options.screenshot, error, [] { return InterruptStatus() != 0; })) {
            status = InterruptStatus();
            if (status == 0) {
                std::cerr << "hangman: cannot write the screenshot '" << Printable(options.screenshot)
                          << "': " << error << '\n';
                status = kFailureStatus;
            }
        }
    }
    return status;
}

int WriteIcon(const std::string& path) {
    std::string error;
    if (hangman::frontend::SaveIcon(path, 256, hangman::view::IconShape::Rounded, error,
                                    [] { return InterruptStatus() != 0; })) {
        return 0;
    }
    if (const int status = InterruptStatus(); status != 0) {
        return status;
    }
    std::cerr << "hangman: cannot write the icon '" << Printable(path) << "': " << error << '\n';
    return kFailureStatus;
}
#endif

// A write that a signal cut short is the signal's, not a failure of its own.
int OutputFailed(int reason) {
    if (const int status = InterruptStatus(); status != 0) {
        return status;
    }
    std::cerr << "hangman: cannot write the output";
    if (reason != 0) {
        std::cerr << ": " << std::strerror(reason);
    }
    std::cerr << '\n';
    return kFailureStatus;
}

// What is still buffered for standard output must reach it too: a run whose output is lost failed.
// A write that failed earlier was reported where it failed, or its reason is long gone.
int FlushOutput(int status) {
    const bool failedEarlier = std::cout.fail();
    errno = 0;
    if (std::cout.flush() || status != 0) {
        return status;
    }
    return OutputFailed(failedEarlier ? 0 : errno);
}

int Main(int argc, char** argv) {
    // Before anything opens a descriptor that would take its place (a window's display connection).
    standardInputClosed = hangman::app::ReserveClosedStandardInput();
    hangman::app::CatchInterrupts();
    hangman::app::StandardOutput output;
    struct Restore {
        std::streambuf* previous;
        ~Restore() { std::cout.rdbuf(previous); }
    } restore{std::cout.rdbuf(&output)};
    hangman::app::CommandLine commandLine = hangman::app::ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        errno = 0;
        if (!(std::cout << commandLine.out << std::flush)) {
            return OutputFailed(errno);
        }
        std::cerr << commandLine.err;
        return commandLine.status;
    }
    const Options& options = *commandLine.options;
    int status = kFailureStatus;
    try {
        if (options.buildId) {
            std::cout << hangman::runner::BuildId() << '\n';
            status = 0;
        } else if (!options.writeIcon.empty()) {
            status = WriteIcon(options.writeIcon);
        } else {
            status = options.headless ? RunHeadless(options) : RunWindow(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "hangman: error: " << Printable(error.what()) << '\n';
    }
    return FlushOutput(status);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "hangman: error: " << Printable(error.what()) << '\n';
    } catch (...) {
        std::cerr << "hangman: error: unexpected failure\n";
    }
    return kFailureStatus;
}
