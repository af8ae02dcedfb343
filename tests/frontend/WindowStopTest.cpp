// SPDX-License-Identifier: MIT
// The window under SDL's dummy video driver stops when asked: a scripted run when the window is
// closed, a sleeping window when the program must stop.
#include "frontend/DummyWindowFixture.hpp"
#include "runner/ScriptRunner.hpp"
#include "support/Names.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

namespace hangman::testing {
namespace {

class WindowStop : public DummyWindowFixture {
protected:
    void SetUp() override { OpenWindow(SceneIndex::Menu, {}); }

    std::ostringstream out;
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

TEST_F(WindowStop, ASleepingWindowWithAStopDescriptorWakesWhenItIsWritten) {
    // Written once the window has gone to sleep, as a signal handler does; nothing else asks again,
    // so without the descriptor's watch the window would sleep for good.
    std::array<int, 2> stopPipe{};
    ASSERT_EQ(pipe2(stopPipe.data(), O_CLOEXEC | O_NONBLOCK), 0);
    // The request is made before the write, as the handler does: the window may wake and look before
    // the writing thread has run on.
    std::atomic<bool> requested = false;
    std::atomic<bool> written = false;
    std::thread writer;
    window->Run(
        [&] {
            if (engine.Settled() && !writer.joinable()) {
                writer = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    requested = true;
                    const char stop = 1;
                    written = write(stopPipe[1], &stop, 1) == 1;
                });
            }
            return requested.load();
        },
        stopPipe[0]);
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_FALSE(window->CloseRequested()) << "woken by the descriptor, not by a quit";
    close(stopPipe[0]);
    close(stopPipe[1]);
}

} // namespace
} // namespace hangman::testing
