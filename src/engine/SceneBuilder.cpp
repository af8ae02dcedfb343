// SPDX-License-Identifier: MIT
#include "engine/SceneBuilder.hpp"

#include <string>

namespace hangman::engine {

ObjectNode& SceneBuilder::Object(std::string_view name) const {
    ObjectNode* node = scene_.FindObject(name);
    if (node == nullptr) {
        throw platform::SceneError("scene " + std::to_string(scene_.BuildIndex()) + " has no object named " +
                                   std::string(name));
    }
    return *node;
}

LabelPart& SceneBuilder::Label(std::string_view name) const {
    LabelPart* label = Object(name).LabelPartOrNull();
    if (label == nullptr) {
        throw platform::SceneError(std::string(name) + " carries no text label");
    }
    return *label;
}

ButtonPart& SceneBuilder::ButtonOf(std::string_view name) const {
    ButtonPart* button = Object(name).ButtonPartOrNull();
    if (button == nullptr) {
        throw platform::SceneError(std::string(name) + " carries no button");
    }
    return *button;
}

} // namespace hangman::engine
