// SPDX-License-Identifier: MIT
#pragma once

#include "frontend/Fonts.hpp"
#include "frontend/GameWindow.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hangman::testing {

// A game in a muted window under SDL's dummy video and audio drivers, drawn with DejaVu Sans.
class DummyWindowFixture : public GameFixture {
protected:
    void OpenWindow(testing::SceneIndex scene, const std::vector<int>& draws) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::optional<std::string> font = frontend::FindFontFile("DejaVu Sans", view::FontWeight::Regular);
        ASSERT_TRUE(font);
        Open(scene, draws);
        window = frontend::GameWindow::Open(
            engine, {.fonts = {*font, *font}, .muted = true, .interactive = false}, err);
        ASSERT_NE(window, nullptr) << err.str();
    }

    std::ostringstream err;
    std::unique_ptr<frontend::GameWindow> window;
};

} // namespace hangman::testing
