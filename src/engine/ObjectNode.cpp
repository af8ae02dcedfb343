#include "engine/ObjectNode.hpp"

namespace hangman::engine {

void LabelPart::SetText(platform::Text text) {
    if (text != text_) {
        text_ = std::move(text);
        ++revision_;
    }
}

void LabelPart::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        ++revision_;
    }
}

platform::SceneObject& LabelPart::Owner() { return owner_; }

platform::SceneObject& ButtonPart::Owner() { return owner_; }

void ButtonPart::Invoke() const {
    for (const Handler& handler : handlers_) {
        handler();
    }
}

ObjectNode::ObjectNode(std::string name, ObjectNode* parent, ObjectLook look)
    : name_(std::move(name)), parent_(parent), look_(std::move(look)) {}

LabelPart& ObjectNode::AddLabel() {
    if (!label_) {
        label_ = std::make_unique<LabelPart>(*this);
    }
    return *label_;
}

ButtonPart& ObjectNode::AddButton() {
    if (!button_) {
        button_ = std::make_unique<ButtonPart>(*this);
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
