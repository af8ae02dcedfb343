// SPDX-License-Identifier: MIT
#include "view/AccessibleDescription.hpp"

#include "view/Markup.hpp"
#include "view/Signature.hpp"

#include <map>
#include <tuple>

namespace hangman::view {

namespace {} // namespace

std::string PlainText(const platform::Text& text) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(platform::ToUtf8(text))) {
        plain += run.text;
    }
    for (char& c : plain) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return plain;
}

std::string AccessibleName(const engine::ObjectNode& node) {
    if (!node.AccessibleName().empty()) {
        return platform::ToUtf8(node.AccessibleName());
    }
    const engine::LabelPart* label = node.LabelPartOrNull();
    return label != nullptr && label->IsEnabled() ? PlainText(label->GetText()) : std::string{};
}

namespace {

std::optional<bool> Expanded(const engine::Engine& engine, const engine::ObjectNode& node) {
    if (node.Access().controls.empty()) {
        return std::nullopt;
    }
    const engine::ObjectNode* controlled = engine.Current().FindObject(node.Access().controls);
    return controlled != nullptr && controlled->IsVisible();
}

// The nearest dialog or group around the object: a screen reader reads the object as part of it.
std::string ContainerKey(const engine::ObjectNode& node) {
    for (const engine::ObjectNode* up = node.Parent(); up != nullptr; up = up->Parent()) {
        const platform::Role role = up->Access().role;
        if (role == platform::Role::Dialog || role == platform::Role::Group) {
            return up->AccessKey();
        }
    }
    return {};
}

} // namespace

bool AccessibleNode::operator==(const AccessibleNode& other) const {
    auto fields = [](const AccessibleNode& n) {
        return std::tie(n.key, n.object, n.parent, n.role, n.name, n.language, n.pressed, n.expanded,
                        n.visible, n.disabled, n.inert, n.mark, n.rect.x, n.rect.y, n.rect.w, n.rect.h);
    };
    return fields(*this) == fields(other);
}

AccessibleDescription Describe(const engine::Engine& engine) {
    AccessibleDescription description{.scene = engine.Current().Serial(),
                                      .language = engine.Current().Language(),
                                      .focusVisible = engine.FocusVisible(),
                                      .announcementCount = engine.AnnouncementCount(),
                                      .announcement = PlainText(engine.Announcement())};
    const engine::ObjectNode* dialog = engine.OpenDialog();
    std::map<std::string_view, std::size_t> byKey;
    for (const engine::ObjectNode* node : engine.ReadingOrder()) {
        const bool visible = node->IsVisible();
        const auto [at, added] = byKey.try_emplace(node->AccessKey(), description.nodes.size());
        if (added) {
            description.nodes.emplace_back();
        } else if (!visible) {
            continue; // the visible one of a shared key speaks for it
        }
        const engine::ButtonPart* button = node->ButtonPartOrNull();
        description.nodes[at->second] = {
            .key = node->AccessKey(),
            .object = node->Name(),
            .parent = ContainerKey(*node),
            .role = node->Access().role,
            .name = AccessibleName(*node),
            .language = node->Access().language,
            .pressed = node->Pressed(),
            .expanded = Expanded(engine, *node),
            .visible = visible,
            .disabled = button != nullptr && !button->IsInteractable(),
            .inert = dialog != nullptr && !node->IsInside(*dialog),
            .mark = node->GetMark(),
            .rect = node->Look().rect,
        };
    }
    if (const engine::ObjectNode* focused = engine.Focused()) {
        description.focus = focused->AccessKey();
    }
    return description;
}

std::uint64_t DescriptionSignature(const engine::Engine& engine) {
    std::uint64_t seed = engine.Current().Serial();
    Combine(seed, engine.AnnouncementCount());
    Combine(seed, reinterpret_cast<std::uintptr_t>(engine.Focused()));
    Combine(seed, engine.FocusVisible() ? 1 : 2);
    Combine(seed, static_cast<std::uint64_t>(engine.CanvasHeight() * 4));
    Combine(seed, static_cast<std::uint64_t>(engine.CanvasWidth() * 4));
    // Every object's text, state and place, and so whether a dialog covers the rest.
    Combine(seed, engine.Revision());
    return seed;
}

std::vector<const AccessibleNode*> ChangedNodes(const AccessibleDescription& before,
                                                const AccessibleDescription& now) {
    std::vector<const AccessibleNode*> changed;
    const bool sameScene = before.scene == now.scene && before.nodes.size() == now.nodes.size();
    for (std::size_t i = 0; i < now.nodes.size(); ++i) {
        if (!sameScene || !(before.nodes[i] == now.nodes[i])) {
            changed.push_back(&now.nodes[i]);
        }
    }
    return changed;
}

} // namespace hangman::view
