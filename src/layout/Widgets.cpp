// SPDX-License-Identifier: MIT
#include "layout/Widgets.hpp"

namespace hangman::layout {

namespace {

// Consulted by Place only when a widget leaves its role unset; a role set explicitly, even None,
// wins. The switch has no default label, so a compiler that checks enum switches can point here
// when a Kind is added.
platform::Role DefaultRole(Widget::Kind kind) {
    switch (kind) {
    case Widget::Kind::Button:
        return platform::Role::Button;
    case Widget::Kind::Text:
        return platform::Role::Text;
    case Widget::Kind::Box:
    case Widget::Kind::Sound:
    case Widget::Kind::Stroke:
        break;
    }
    return platform::Role::None;
}

} // namespace

// Takes the content by value, so its widgets can be moved into the result. The panel starts
// inactive and the card names it as parent; the content follows both so that it draws above them.
std::vector<Widget> DialogWidgets(const Dialog& dialog, std::vector<Widget> content) {
    std::vector<Widget> widgets;
    widgets.reserve(content.size() + 2);
    widgets.push_back({.name = dialog.panel,
                       .rect = {0, 0, dialog.canvasWidth, engine::kCanvasHeight},
                       .style = view::StyleId::Dim,
                       .active = false,
                       .modal = true,
                       .anchor = engine::Anchor::Fill,
                       .role = platform::Role::Dialog,
                       .accessibleName = dialog.accessibleName,
                       .initialFocus = dialog.initialFocus});
    widgets.push_back({.name = dialog.card,
                       .parent = dialog.panel,
                       .rect = dialog.cardRect,
                       .style = view::StyleId::Card,
                       .anchor = dialog.cardAnchor});
    for (Widget& widget : content) {
        widgets.push_back(std::move(widget));
    }
    return widgets;
}

// Moves the name, texts and accessibility strings out of each widget, so the span's elements must
// not be read for them afterwards.
void Place(engine::SceneBuilder& builder, std::span<Widget> widgets) {
    for (Widget& widget : widgets) {
        engine::ObjectLook look{.rect = widget.rect,
                                .style = view::StyleNumber(widget.style),
                                .shape = widget.shape,
                                .sound = view::SoundNumber(widget.sound),
                                .modal = widget.modal,
                                .keyboardLayer = widget.keyboardLayer,
                                .anchor = widget.anchor};
        engine::ObjectNode& node = builder.Add(std::move(widget.name), widget.parent, std::move(look));
        node.SetActive(widget.active);
        node.SetAccessibility({.role = widget.role.value_or(DefaultRole(widget.kind)),
                               .name = std::move(widget.accessibleName),
                               .key = std::move(widget.accessKey),
                               .initialFocus = std::move(widget.initialFocus),
                               .controls = std::move(widget.controls),
                               .language = std::move(widget.language)});
        // Box, Sound and Stroke need no label or button: their style, cue and shape already went
        // in with the look.
        switch (widget.kind) {
        case Widget::Kind::Text:
            node.AddLabel().SetText(std::move(widget.text));
            break;
        case Widget::Kind::Button:
            node.AddLabel().SetText(std::move(widget.text));
            node.AddButton();
            break;
        case Widget::Kind::Box:
        case Widget::Kind::Sound:
        case Widget::Kind::Stroke:
            break;
        }
    }
}

void PlaceForCanvas(engine::SceneBuilder& builder, CanvasWidgets layout) {
    // Runs before the lambda below takes the layout by move; after that move the local function
    // could no longer be relied on.
    Place(builder, layout(builder.GetScene().Canvas()));
    builder.GetScene().AddCanvasLayout(
        [layout = std::move(layout)](engine::Scene& scene, engine::CanvasSize canvas) {
            // Matching is by name, so the layout should return the same names for every size: a
            // name the scene lacks is skipped, not created, and an object the new list omits keeps
            // its old rectangle.
            for (const Widget& widget : layout(canvas)) {
                if (engine::ObjectNode* node = scene.FindObject(widget.name)) {
                    node->Relayout(widget.rect, widget.anchor, widget.shape);
                }
            }
        });
}

} // namespace hangman::layout
