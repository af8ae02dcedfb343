#pragma once

#include "engine/Clock.hpp"

namespace hangman::view {

// When a front end's loop runs a frame: at 60 a second while anything can change, and not at all
// once nothing can, until an event wakes it.
class FramePacer {
public:
    struct Decision {
        enum class Kind { RunFrame, Wait, Sleep };
        Kind kind = Kind::RunFrame;
        double seconds = 0; // Wait: how long until the next frame is due
    };

    explicit FramePacer(double now) : next_(now) {}

    Decision Next(double now) const;
    // After a frame: settled tells whether a frame would now change nothing (the loop may sleep).
    void FrameRan(double now, bool settled);
    // Input or a posted task arrived: the next frame is due at once if the loop was asleep.
    void Wake(double now);
    bool Asleep() const { return asleep_; }

private:
    static constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
    // After a longer stall the missed frames are dropped instead of run in a burst.
    static constexpr double kMaxLag = 0.25;

    double next_;
    bool asleep_ = false;
};

} // namespace hangman::view
