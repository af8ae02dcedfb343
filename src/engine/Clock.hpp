// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

namespace hangman::engine {

inline constexpr int kFramesPerSecond = 60;

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the engine opened.
    virtual double Now() const = 0;
    // Called once at the start of every frame.
    virtual void BeginFrame() {}
};

// Headless time: every frame lasts exactly 1/60 s, so runs are repeatable.
class VirtualClock final : public Clock {
public:
    double Now() const override { return static_cast<double>(frames_) / kFramesPerSecond; }
    void BeginFrame() override { ++frames_; }

private:
    std::int64_t frames_ = 0;
};

class RealClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace hangman::engine
