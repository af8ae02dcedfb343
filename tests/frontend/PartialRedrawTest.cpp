// SPDX-License-Identifier: MIT
// The window under SDL's dummy video driver redraws only what changed from frame to frame; what it
// shows must be what drawing the whole frame again shows.
#include "frontend/DummyWindowFixture.hpp"
#include "support/Names.hpp"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace hangman::testing {
namespace {

// Empty when both show the same; otherwise how many pixels differ and where the first is.
std::string Difference(const frontend::WindowPixels& shown, const frontend::WindowPixels& whole) {
    if (shown.width != whole.width || shown.height != whole.height) {
        return "sizes differ";
    }
    int differing = 0;
    std::string first;
    for (std::size_t i = 0; i < shown.argb.size(); ++i) {
        if (shown.argb[i] != whole.argb[i]) {
            if (differing++ == 0) {
                first = " from (" + std::to_string(i % static_cast<std::size_t>(shown.width)) + ", " +
                        std::to_string(i / static_cast<std::size_t>(shown.width)) + ")";
            }
        }
    }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ" + first;
}

class PartialRedraw : public DummyWindowFixture {
protected:
    void SetUp() override {
        OpenWindow(SceneIndex::EnglishLetters, {0, 1});
        if (window) {
            window->Refresh();
        }
    }

    void PushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // The window's picture, then the same frame drawn whole (an expose asks for that).
    std::string AgainstWholeRedraw() {
        const frontend::WindowPixels shown = window->Pixels();
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        PushEvent(exposed);
        window->Refresh();
        const frontend::WindowPixels whole = window->Pixels();
        if (whole.argb.empty()) {
            return "the window cannot be read";
        }
        return Difference(shown, whole);
    }
};

struct Step {
    std::string what;
    std::function<void()> act;
    int frames; // each one drawn where it changed, and compared at the end
};

TEST_F(PartialRedraw, ShowsWhatAWholeRedrawShowsAfterEveryStep) {
    const std::vector<Step> steps = {
        {"a letter typed", [this] { Press("Key_e"); }, 2},
        {"a guess submitted", [this] { Press("SubmitButton"); }, 3},
        {"misses drawn in, halfway", [this] { Guess("qz"); }, 8},
        {"the draw-in finished", [] {}, 90},
        {"more guesses", [this] { Guess("ao"); }, 40},
        {"the binary round", [this] { Open(SceneIndex::EnglishBinary, {2}); }, 5},
        {"a digit typed", [this] { Press("Key_1"); }, 3},
        {"the code card opening", [this] { Press("CodeCardButton"); }, 4},
        {"the code card open", [] {}, 60},
        {"a label changed under the card's dimming", [this] { SetText("SubmitButton", u"Send it"); }, 2},
        {"the code card closed", [this] { Press("CodeCardCloseButton"); }, 30},
        {"the window resized by full screen",
         [this] {
             SDL_Event key{};
             key.type = SDL_KEYDOWN;
             key.key.keysym.sym = SDLK_F11;
             PushEvent(key);
         },
         3},
        {"a digit typed after the resize", [this] { Press("Key_0"); }, 20},
    };
    const int startWidth = window->Pixels().width;
    for (const Step& step : steps) {
        step.act();
        for (int frame = 0; frame < step.frames; ++frame) {
            window->Refresh();
            window->StepAndDraw();
        }
        EXPECT_EQ(AgainstWholeRedraw(), "") << step.what;
    }
    EXPECT_NE(window->Pixels().width, startWidth) << "full screen gave the window another size";
}

} // namespace
} // namespace hangman::testing
