// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "view/DrawList.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace hangman::view {

// Short movements that follow what happens on the board, on the engine's clock, so that a scripted run
// shows the same picture every time:
// - an object marked found or missed pops (a letter found, a missed letter's tile and key);
// - a figure part that appears draws in along its stroke;
// - a result panel marked as a win that appears sets off a burst of confetti;
// - a modal panel (the result) that appears while a part still draws in waits for the stroke's end.
class Animations {
public:
    static constexpr double kPopSeconds = 0.3;
    static constexpr double kDrawInSeconds = 0.45;
    static constexpr double kConfettiSeconds = 1.6;

    // Compares the scene with what it saw at the last call, and starts what the changes call for. A
    // scene seen for the first time starts nothing.
    void Observe(const engine::Engine& engine);
    bool Running(double now) const;

    // How much an object is scaled now (1: not at all).
    float PopScale(const engine::ObjectNode& node, double now) const;
    // How much of a drawn-in stroke shows now, 0 to 1.
    float DrawnIn(const engine::ObjectNode& node, double now) const;
    // Whether the object, or a modal panel it is inside, waits for a stroke to end before it shows.
    bool Held(const engine::ObjectNode& node, double now) const;
    // The confetti in the air, drawn in canvas units through the transform.
    void DrawConfetti(double now, float scale, float offsetX, float offsetY, DrawList& out) const;

private:
    struct Seen {
        bool visible = false;
        platform::Mark mark = platform::Mark::None;
    };
    std::optional<double> Progress(const std::map<std::string, double, std::less<>>& started,
                                   const engine::ObjectNode& node, double now, double duration) const;

    std::uint64_t sceneSerial_ = 0;
    std::map<const engine::ObjectNode*, Seen> seen_;
    std::map<std::string, double, std::less<>> pops_;
    std::map<std::string, double, std::less<>> drawIns_;
    std::map<std::string, double, std::less<>> held_; // until when
    double drawInsEnd_ = 0;
    std::optional<double> confettiStart_;
    engine::Point confettiOrigin_{};
    double until_ = 0; // when the last of the running animations ends
};

} // namespace hangman::view
