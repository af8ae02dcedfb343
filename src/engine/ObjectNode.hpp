// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Geometry.hpp"
#include "platform/SceneObject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hangman::engine {

class ObjectNode;

class LabelPart final : public platform::TextLabel {
public:
    explicit LabelPart(ObjectNode& owner) : owner_(owner) {}

    void SetText(platform::TextView text) override;
    const platform::Text& GetText() const override { return text_; }
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override { return enabled_; }
    platform::SceneObject& Owner() override;

    // Grows whenever the text or the enabled flag changes, so a renderer can cache by it.
    unsigned Revision() const { return revision_; }

private:
    ObjectNode& owner_;
    platform::Text text_;
    bool enabled_ = true;
    unsigned revision_ = 0;
};

class ButtonPart final : public platform::Button {
public:
    using Handler = std::function<void()>;

    explicit ButtonPart(ObjectNode& owner) : owner_(owner) {}

    void SetInteractable(bool interactable) override;
    bool IsInteractable() const override { return interactable_; }
    platform::SceneObject& Owner() override;

    // A press runs every handler in the order they were added.
    void AddHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Invoke() const;

private:
    ObjectNode& owner_;
    std::vector<Handler> handlers_;
    bool interactable_ = true;
};

// How an object looks and behaves besides its label and button; set by the scene layout.
struct ObjectLook {
    Rect rect{};
    std::uint16_t style = 0; // a style of the front end's theme, by number
    Shape shape{};
    std::uint8_t sound = 0; // a sound cue of the front end that plays while the object is visible, by number
    bool modal = false;     // while visible, nothing outside it can be pressed
    // A layer of the on-screen keyboard (such as the capitals) that a physical key reaches even while hidden.
    bool keyboardLayer = false;
    Anchor anchor = Anchor::Parent;
};

// What a screen reader is told of an object; set by the scene layout.
struct Accessibility {
    platform::Role role = platform::Role::None;
    // The name it starts with; empty, the label's text stands for it.
    platform::Text name{};
    // Objects that share a key are one control to a screen reader, shown one at a time (a letter key's
    // small and capital letter); empty, the object's own name.
    std::string key{};
    // A dialog: the object of it that takes the focus when it opens; empty, its first control.
    std::string initialFocus{};
    // A button that opens and closes this object of the scene (aria-expanded).
    std::string controls{};
    // The language tag of an object that speaks another language than its scene; empty, the scene's.
    std::string language{};
};

class ObjectNode final : public platform::SceneObject {
public:
    ObjectNode(std::string name, ObjectNode* parent, ObjectLook look);

    const std::string& Name() const override { return name_; }
    void SetActive(bool active) override;
    bool IsActive() const override { return active_; }
    void SetMark(platform::Mark mark) override;
    platform::Mark GetMark() const override { return mark_; }
    void SetAccessibleName(platform::TextView name) override;
    const platform::Text& AccessibleName() const override { return access_.name; }
    platform::TextLabel* Label() override { return label_.get(); }
    platform::Button* GetButton() override { return button_.get(); }

    LabelPart* LabelPartOrNull() const { return label_.get(); }
    ButtonPart* ButtonPartOrNull() const { return button_.get(); }
    LabelPart& AddLabel();
    ButtonPart& AddButton();

    const Accessibility& Access() const { return access_; }
    void SetAccessibility(Accessibility access);
    const std::string& AccessKey() const { return access_.key.empty() ? name_ : access_.key; }
    // A button that is switched on or off (the sound), for a screen reader; none for other objects.
    void SetPressed(std::optional<bool> pressed);
    std::optional<bool> Pressed() const { return pressed_; }
    // The scene a press on this object leads to (a banner that advertises a round), for a script to read.
    void SetTarget(std::optional<int> target) { target_ = target; }
    std::optional<int> Target() const { return target_; }
    // Grows whenever what a screen reader is told of this object may have changed.
    std::uint64_t AccessRevision() const;

    ObjectNode* Parent() const { return parent_; }
    // The look on the canvas as it is now; the rectangle and shape follow the object's anchor.
    const ObjectLook& Look() const { return look_; }
    // Places the object on a canvas this much taller than its layout.
    void Place(float extraHeight);
    // Moves the object sideways in its layout, to this left edge; it keeps its place in height.
    void MoveTo(float x);
    // Gives the object another rectangle and style in its layout (an ad's bar as it fills, a button
    // that grows); it keeps its anchor and is placed on the canvas as before.
    void Reshape(Rect rect, std::uint16_t style, Anchor anchor);
    // Gives the object its place in the layout of another canvas shape: rectangle, anchor and the
    // points of its shape; it keeps its style and state.
    void Relayout(Rect rect, Anchor anchor, const Shape& shape);
    // Grows whenever the rectangle or the style changes, so that a renderer can tell.
    unsigned LookRevision() const { return lookRevision_; }
    // Active, and every parent active.
    bool IsVisible() const;
    bool IsInside(const ObjectNode& ancestor) const;

    // Every change that can alter how the object is drawn or described counts one here from now on.
    void CountChangesIn(std::uint64_t* changes) { changes_ = changes; }
    void Changed() const {
        if (changes_ != nullptr) {
            ++*changes_;
        }
    }

private:
    Anchor Resolved(Anchor anchor) const;

    std::string name_;
    ObjectNode* parent_;
    ObjectLook designed_;
    ObjectLook look_;
    float extraHeight_ = 0;
    unsigned lookRevision_ = 0;
    bool active_ = true;
    platform::Mark mark_ = platform::Mark::None;
    Accessibility access_;
    std::optional<bool> pressed_;
    std::optional<int> target_;
    std::uint64_t accessRevision_ = 0;
    std::uint64_t* changes_ = nullptr;
    std::unique_ptr<LabelPart> label_;
    std::unique_ptr<ButtonPart> button_;
};

} // namespace hangman::engine
