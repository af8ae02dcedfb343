// SPDX-License-Identifier: MIT
#include "view/FramePacer.hpp"

#include <algorithm>
#include <limits>

namespace hangman::view {

FramePacer::Decision FramePacer::Next(double now) const {
    if (asleep_) {
        return {Decision::Kind::Sleep, std::max(wakeAt_ - now, 0.0)};
    }
    if (now < next_) {
        return {Decision::Kind::Wait, next_ - now};
    }
    return {Decision::Kind::RunFrame};
}

void FramePacer::FrameRan(double now, bool settled) {
    FrameRan(now, settled ? std::numeric_limits<double>::infinity() : now);
}

void FramePacer::FrameRan(double now, double nextFrameAt) {
    next_ += kFrameSeconds;
    if (now - next_ > kMaxLag) {
        next_ = now + kFrameSeconds;
    }
    // Due by now (a busy frame that ran late), the next frame runs at once.
    asleep_ = nextFrameAt > std::max(next_, now);
    wakeAt_ = nextFrameAt;
}

void FramePacer::Wake(double now) {
    if (asleep_) {
        asleep_ = false;
        next_ = now;
    }
}

} // namespace hangman::view
