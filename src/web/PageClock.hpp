// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Clock.hpp"

namespace hangman::web {

// The page's real time, in seconds since the game opened, standing still while the page is hidden:
// a rewarded ad does not count down in a tab nobody sees.
class PageClock final : public engine::Clock {
public:
    PageClock();
    double Now() const override;
    void Pause();
    void Resume();

private:
    double start_;
    double pausedAt_ = 0;
    bool paused_ = false;
};

} // namespace hangman::web
