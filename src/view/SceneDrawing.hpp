// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "view/Animations.hpp"
#include "view/CanvasTransform.hpp"
#include "view/DrawList.hpp"
#include "view/PointerInput.hpp"
#include "view/TextLayout.hpp"
#include "view/Theme.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace hangman::view {

// Turns the running scene and the overlay above it into a draw list. Laid-out label text is kept
// while it is drawn, keyed on what it says and how, so an unchanged label is not measured again.
class SceneDrawing {
public:
    explicit SceneDrawing(TextMeasure& measure) : measure_(measure) {}

    struct Frame {
        const engine::Engine& engine;
        const CanvasTransform& transform;
        const PointerState& pointer;
        bool muted = false;
        int outputWidth = 0;
        int outputHeight = 0;
        const Animations* animations = nullptr;
        double time = 0;
        bool focusRing = true;
    };

    DrawList Draw(const Frame& frame);
    // Changes whenever something that is drawn changes.
    static std::uint64_t Signature(const Frame& frame);

private:
    using LayoutKey = std::tuple<std::string, std::uint32_t, int, FontWeight, int, int>;

    void DrawObject(const Frame& frame, const engine::ObjectNode& node, DrawList& out);
    void DrawStroke(const Frame& frame, const engine::ObjectNode& node, const Style& style, DrawList& out);
    void DrawLabel(const Frame& frame, const engine::Rect& rect, const engine::LabelPart& label,
                   const Style& style, Color color, float scale, DrawList& out);
    const TextBlock& Layout(const TextRequest& request);
    // Adds what tells alike glyphs apart to a piece of text whose baseline starts at this point.
    void MarkAlikeGlyphs(const std::string& utf8, Vec baselineStart, const TextBlock& block, Color color,
                         DrawList& out);

    TextMeasure& measure_;
    // Layouts used by the last draw and by this one; anything older is dropped.
    std::map<LayoutKey, TextBlock> layouts_;
    std::map<LayoutKey, TextBlock> previousLayouts_;
};

// The ring around what has the keyboard focus (a control, or the heading or text it was moved to), at
// least 2 units wide.
void DrawFocusRing(const CanvasTransform& transform, const engine::Rect& rect, DrawList& out);

// The speaker button, crossed out while muted.
void DrawSpeaker(const CanvasTransform& transform, const engine::Rect& button, bool muted, DrawList& out);

} // namespace hangman::view
