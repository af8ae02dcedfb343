// SPDX-License-Identifier: MIT
#include "engine/ObjectNode.hpp"

namespace hangman::engine {

void LabelPart::SetText(platform::TextView text) {
    if (text != text_) {
        text_ = text;
        ++revision_;
        owner_.Changed();
    }
}

void LabelPart::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        ++revision_;
        owner_.Changed();
    }
}

platform::SceneObject& LabelPart::Owner() { return owner_; }

platform::SceneObject& ButtonPart::Owner() { return owner_; }

void ButtonPart::SetInteractable(bool interactable) {
    if (interactable != interactable_) {
        interactable_ = interactable;
        owner_.Changed();
    }
}

void ButtonPart::Invoke() const {
    for (const Handler& handler : handlers_) {
        handler();
    }
}

ObjectNode::ObjectNode(std::string name, ObjectNode* parent, ObjectLook look)
    : name_(std::move(name)), parent_(parent), designed_(look), look_(std::move(look)) {
    designed_.anchor = Resolved(designed_.anchor);
    look_.anchor = designed_.anchor;
}

Anchor ObjectNode::Resolved(Anchor anchor) const {
    if (anchor != Anchor::Parent) {
        return anchor;
    }
    const Anchor inherited = parent_ != nullptr ? parent_->designed_.anchor : Anchor::Top;
    return inherited == Anchor::Fill ? Anchor::Top : inherited;
}

void ObjectNode::Relayout(Rect rect, Anchor anchor, const Shape& shape) {
    designed_.rect = rect;
    designed_.anchor = Resolved(anchor);
    designed_.shape = shape;
    look_.anchor = designed_.anchor;
    look_.shape = shape;
    ++lookRevision_;
    ++accessRevision_;
    Place(extraHeight_);
}

void ObjectNode::SetActive(bool active) {
    if (active != active_) {
        active_ = active;
        Changed();
    }
}

void ObjectNode::SetMark(platform::Mark mark) {
    if (mark != mark_) {
        mark_ = mark;
        Changed();
    }
}

void ObjectNode::MoveTo(float x) {
    const float dx = x - designed_.rect.x;
    if (dx == 0) {
        return;
    }
    Changed();
    designed_.rect.x = x;
    look_.rect.x = x;
    for (std::size_t i = 0; i < designed_.shape.points.size(); ++i) {
        designed_.shape.points[i].x += dx;
        look_.shape.points[i].x += dx;
    }
}

void ObjectNode::Reshape(Rect rect, std::uint16_t style, Anchor anchor) {
    designed_.rect = rect;
    designed_.style = style;
    designed_.anchor = anchor;
    look_.style = style;
    look_.anchor = anchor;
    ++lookRevision_;
    ++accessRevision_;
    Place(extraHeight_);
}

void ObjectNode::Place(float extraHeight) {
    Changed();
    extraHeight_ = extraHeight;
    look_.rect = designed_.rect;
    look_.shape.points = designed_.shape.points;
    switch (designed_.anchor) {
    case Anchor::Parent:
    case Anchor::Top:
        break;
    case Anchor::Bottom:
        look_.rect.y += extraHeight;
        for (Point& point : look_.shape.points) {
            point.y += extraHeight;
        }
        break;
    case Anchor::Middle:
        look_.rect.y += extraHeight / 2;
        for (Point& point : look_.shape.points) {
            point.y += extraHeight / 2;
        }
        break;
    case Anchor::Fill:
        look_.rect.h += extraHeight;
        break;
    }
}

void ObjectNode::SetAccessibleName(platform::TextView name) {
    if (name != access_.name) {
        access_.name = name;
        ++accessRevision_;
        Changed();
    }
}

void ObjectNode::SetAccessibility(Accessibility access) {
    access_ = std::move(access);
    ++accessRevision_;
    Changed();
}

void ObjectNode::SetPressed(std::optional<bool> pressed) {
    if (pressed != pressed_) {
        pressed_ = pressed;
        ++accessRevision_;
        Changed();
    }
}

std::uint64_t ObjectNode::AccessRevision() const {
    // The label's own revision follows its text; the mark, the activity and the button's state are
    // cheap to fold in here.
    std::uint64_t revision = accessRevision_ * 31 + static_cast<std::uint64_t>(mark_);
    revision = revision * 31 + (active_ ? 1 : 0);
    if (label_) {
        revision = revision * 1000003 + label_->Revision();
    }
    if (button_) {
        revision = revision * 31 + (button_->IsInteractable() ? 1 : 0);
    }
    return revision;
}

LabelPart& ObjectNode::AddLabel() {
    if (!label_) {
        label_ = std::make_unique<LabelPart>(*this);
        Changed();
    }
    return *label_;
}

ButtonPart& ObjectNode::AddButton() {
    if (!button_) {
        button_ = std::make_unique<ButtonPart>(*this);
        Changed();
    }
    return *button_;
}

bool ObjectNode::IsVisible() const {
    for (const ObjectNode* node = this; node != nullptr; node = node->parent_) {
        if (!node->active_) {
            return false;
        }
    }
    return true;
}

bool ObjectNode::IsInside(const ObjectNode& ancestor) const {
    for (const ObjectNode* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace hangman::engine
