// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "view/TextMeasure.hpp"

#include <map>
#include <string>
#include <vector>

namespace hangman::testing {

// What a player sees of a canvas: every visible object of the scene and the overlay, in drawing order,
// and of them the controls on top, those of the topmost open dialog when one is open.
struct ShownLayout {
    std::vector<const engine::ObjectNode*> objects;
    std::vector<const engine::ObjectNode*> controls;
};
ShownLayout Shown(const engine::Engine& engine);

// Each fault as a line naming its objects; none for a sound layout.
std::vector<std::string> OverlappingControls(const ShownLayout& shown);
std::vector<std::string> OutsideTheCanvas(const ShownLayout& shown, engine::Rect canvas);
std::vector<std::string> ControlsShorterThan(const ShownLayout& shown, float height);

// The tallest stretch of the canvas's height that no shown object reaches into, leaving out those as
// tall as the canvas (the background, a dialog's dimming).
float LargestEmptyBand(const ShownLayout& shown, engine::Rect canvas);

// How each shown text is set in its box, as the drawing sets it at scale 1: in how many lines, at what
// size, and whether that is smaller than its style's size, to fit.
struct SetText {
    std::size_t lines = 0;
    int pixelSize = 0;
    bool shrunk = false;
};
std::map<std::string, SetText> SetTexts(const ShownLayout& shown, view::TextMeasure& measure);

} // namespace hangman::testing
