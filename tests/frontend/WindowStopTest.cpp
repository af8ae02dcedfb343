// The window under SDL's dummy video driver stops when asked: a scripted run when the window is
// closed, a sleeping window when the program must stop.
#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "runner/ScriptRunner.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace hangman::testing {
namespace {

class WindowStop : public GameFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::optional<std::string> font = frontend::FindFontFile("DejaVu Sans", view::FontWeight::Regular);
        ASSERT_TRUE(font);
        Open(SceneIndex::Menu, {});
        window = frontend::GameWindow::Open(
            engine, {.fonts = {*font, *font}, .muted = true, .interactive = false}, err);
        ASSERT_NE(window, nullptr) << err.str();
    }

    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<frontend::GameWindow> window;
};

TEST_F(WindowStop, ClosingTheWindowStopsItsScriptWithinAFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    std::istringstream script("frames 1000000\ndump\n");
    runner::ScriptHooks hooks;
    hooks.afterFrame = [&] { window->Refresh(); };
    hooks.stopStatus = [&] { return window->CloseRequested() ? 1 : 0; };
    EXPECT_EQ(runner::RunScript(script, engine, out, err, hooks), 1);
    EXPECT_EQ(engine.FrameCount(), 1);
    EXPECT_EQ(out.str(), "") << "nothing after the closing runs";
}

// Always waiting, as a quiet pipe is.
class QuietSource final : public runner::ScriptSource {
public:
    Chunk Read(char* /*buffer*/, std::size_t /*size*/) override { return {Status::Interrupted}; }
};

TEST_F(WindowStop, ClosingTheWindowStopsAScriptThatWaitsForInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    QuietSource script;
    runner::ScriptHooks hooks;
    hooks.whileWaiting = [&] { window->Refresh(); };
    hooks.stopStatus = [&] { return window->CloseRequested() ? 1 : 0; };
    EXPECT_EQ(runner::RunScript(script, engine, out, err, hooks), 1);
}

TEST_F(WindowStop, ASleepingWindowWakesToStop) {
    // Asked first as the menu settles, the window goes to sleep; asked again, it stops.
    int settledAsks = 0;
    window->Run([&] { return engine.Settled() && ++settledAsks == 2; });
    EXPECT_EQ(settledAsks, 2);
    EXPECT_FALSE(window->CloseRequested());
}

} // namespace
} // namespace hangman::testing
