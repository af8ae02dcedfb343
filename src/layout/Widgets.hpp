// SPDX-License-Identifier: MIT
#pragma once

#include "engine/SceneBuilder.hpp"
#include "platform/Text.hpp"
#include "view/SoundCue.hpp"
#include "view/StyleId.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hangman::layout {

// One entry of a scene layout.
struct Widget {
    enum class Kind { Box, Text, Button, Sound, Stroke };
    Kind kind = Kind::Box;
    std::string name{};
    std::string parent{};
    engine::Rect rect{};
    view::StyleId style = view::StyleId::Plain;
    platform::Text text{}; // label text or button caption
    bool active = true;
    bool modal = false;
    view::SoundCue sound = view::SoundCue::None; // Sound: the cue it plays while shown
    engine::Shape shape{};                       // Stroke: what it draws
    bool keyboardLayer = false;
    engine::Anchor anchor = engine::Anchor::Parent;
    // What a screen reader is told: by default a button is a button named by its caption, a text is
    // read as it is, and nothing else is described.
    std::optional<platform::Role> role{};
    platform::Text accessibleName{};
    std::string accessKey{};
    std::string initialFocus{};
    std::string controls{};
    std::string language{};
};

// A modal dialog: a dim panel over the whole canvas, hidden until it opens, and the card on it that
// holds the dialog's content.
struct Dialog {
    std::string panel;
    std::string card;
    engine::Rect cardRect;
    engine::Anchor cardAnchor = engine::Anchor::Parent;
    platform::Text accessibleName;
    std::string initialFocus{};
    float canvasWidth = engine::kCanvasWidth;
};

// The panel, the card and then the content, whose widgets name the card (or one of its children) as
// their parent.
std::vector<Widget> DialogWidgets(const Dialog& dialog, std::vector<Widget> content);

// Adds the widgets in order, taking what they hold; a later widget draws above an earlier one.
void Place(engine::SceneBuilder& builder, std::span<Widget> widgets);
inline void Place(engine::SceneBuilder& builder, std::vector<Widget>&& widgets) {
    Place(builder, std::span<Widget>(widgets));
}
// A list the caller keeps is copied first.
inline void Place(engine::SceneBuilder& builder, const std::vector<Widget>& widgets) {
    Place(builder, std::vector<Widget>(widgets));
}
// A braced list of widgets, built in place rather than copied out of an initializer list.
template <std::size_t N>
void Place(engine::SceneBuilder& builder, Widget (&&widgets)[N]) {
    Place(builder, std::span<Widget>(widgets));
}

// Widgets placed for a canvas of the given size.
using CanvasWidgets = std::function<std::vector<Widget>(engine::CanvasSize)>;
// Adds the widgets as laid out for the scene's canvas, and keeps the layout: when the canvas changes
// size, each of these objects takes its rectangle, anchor and shape from the layout for the new size,
// by name, and keeps everything else.
void PlaceForCanvas(engine::SceneBuilder& builder, CanvasWidgets layout);

} // namespace hangman::layout
