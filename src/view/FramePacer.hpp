// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Clock.hpp"

namespace hangman::view {

// When a front end's loop runs a frame: at 60 a second while anything moves, not at all while only a
// timed change is ahead until it is due, and not at all once nothing can change, until an event wakes it.
class FramePacer {
public:
    struct Decision {
        enum class Kind { RunFrame, Wait, Sleep };
        Kind kind = Kind::RunFrame;
        // Wait: how long until the next frame is due. Sleep: how long until a timed change is due
        // (infinite when none is), unless an event comes first.
        double seconds = 0;
    };

    explicit FramePacer(double now) : next_(now) {}

    Decision Next(double now) const;
    // After a frame: settled tells whether a frame would now change nothing (the loop may sleep).
    void FrameRan(double now, bool settled);
    // After a frame: nextFrameAt tells when a frame next has work (infinite: never, until an event).
    // Later than both the next frame's time and now, the loop sleeps until then.
    void FrameRan(double now, double nextFrameAt);
    // Input or a posted task arrived: the next frame is due at once if the loop was asleep.
    void Wake(double now);
    bool Asleep() const { return asleep_; }

private:
    static constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
    // After a longer stall the missed frames are dropped instead of run in a burst.
    static constexpr double kMaxLag = 0.25;

    double next_;
    bool asleep_ = false;
    double wakeAt_ = 0;
};

} // namespace hangman::view
