// SPDX-License-Identifier: MIT
#include "web/PageClock.hpp"

#include <emscripten.h>

namespace hangman::web {

namespace {

double Seconds() { return emscripten_get_now() / 1000.0; }

} // namespace

PageClock::PageClock() : start_(Seconds()) {}

double PageClock::Now() const { return (paused_ ? pausedAt_ : Seconds()) - start_; }

void PageClock::Pause() {
    if (!paused_) {
        pausedAt_ = Seconds();
        paused_ = true;
    }
}

void PageClock::Resume() {
    if (paused_) {
        start_ += Seconds() - pausedAt_;
        paused_ = false;
    }
}

} // namespace hangman::web
