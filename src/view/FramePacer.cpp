#include "view/FramePacer.hpp"

namespace hangman::view {

FramePacer::Decision FramePacer::Next(double now) const {
    if (asleep_) {
        return {Decision::Kind::Sleep};
    }
    if (now < next_) {
        return {Decision::Kind::Wait, next_ - now};
    }
    return {Decision::Kind::RunFrame};
}

void FramePacer::FrameRan(double now, bool settled) {
    next_ += kFrameSeconds;
    if (now - next_ > kMaxLag) {
        next_ = now + kFrameSeconds;
    }
    asleep_ = settled;
}

void FramePacer::Wake(double now) {
    if (asleep_) {
        asleep_ = false;
        next_ = now;
    }
}

} // namespace hangman::view
