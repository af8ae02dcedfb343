// SPDX-License-Identifier: MIT
#include "engine/Scene.hpp"

#include <algorithm>
#include <limits>

namespace hangman::engine {

Scene::~Scene() {
    // Spelled out: a vector's own destructor takes its elements front to back in one standard library
    // and back to front in another.
    for (auto& routine : routines_) {
        routine.reset();
    }
    routines_.clear();
    for (auto& controller : controllers_) {
        controller.reset();
    }
    controllers_.clear();
    layouts_.clear();
    order_.clear();
    byName_.clear();
    for (auto& object : objects_) {
        object.reset();
    }
}

ObjectNode& Scene::AddObject(std::string name, std::string_view parent, ObjectLook look) {
    if (name.empty()) {
        throw platform::SceneError("scene " + std::to_string(buildIndex_) + ": an object has no name");
    }
    if (byName_.contains(name)) {
        throw platform::SceneError("scene " + std::to_string(buildIndex_) + ": two objects are named " +
                                   name);
    }
    ObjectNode* parentNode = nullptr;
    if (!parent.empty()) {
        parentNode = FindObject(parent);
        if (parentNode == nullptr) {
            throw platform::SceneError("scene " + std::to_string(buildIndex_) + ": no parent " +
                                       std::string(parent) + " for " + name);
        }
    }
    auto node = std::make_unique<ObjectNode>(std::move(name), parentNode, std::move(look));
    ObjectNode& added = *node;
    added.CountChangesIn(&changes_);
    added.Place(canvas_.height - kCanvasHeight);
    objects_.push_back(std::move(node));
    byName_.emplace(added.Name(), &added);
    // Keep children after their parent's other descendants, so the order is a depth-first walk; most
    // children come straight after their parent's subtree, at the end.
    auto position = order_.end();
    if (parentNode != nullptr && !order_.back()->IsInside(*parentNode)) {
        position = std::find(order_.begin(), order_.end(), parentNode) + 1;
        while (position != order_.end() && (*position)->IsInside(*parentNode)) {
            ++position;
        }
    }
    order_.insert(position, &added);
    return added;
}

void Scene::SetCanvasSize(CanvasSize canvas) {
    canvas_ = canvas;
    for (const auto& node : objects_) {
        node->Place(canvas.height - kCanvasHeight);
    }
    for (const CanvasLayout& layout : layouts_) {
        layout(*this, canvas);
    }
}

ObjectNode* Scene::FindObject(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void Scene::AddController(std::unique_ptr<platform::Controller> controller) {
    controllers_.push_back(std::move(controller));
}

void Scene::BindKey(platform::Key key, std::vector<std::string> buttonNames) {
    keyBindings_[key] = std::move(buttonNames);
}

ObjectNode* Scene::ButtonForKey(platform::Key key) const {
    auto binding = keyBindings_.find(key);
    if (binding == keyBindings_.end()) {
        return nullptr;
    }
    for (const std::string& name : binding->second) {
        ObjectNode* node = FindObject(name);
        if (node != nullptr && IsReachableByKey(*node)) {
            return node;
        }
    }
    return nullptr;
}

bool Scene::TellSwitchedOffKey(platform::Key key) const {
    auto binding = keyBindings_.find(key);
    if (!switchedOffKey_ || binding == keyBindings_.end() || binding->second.empty()) {
        return false;
    }
    ObjectNode* node = FindObject(binding->second.front());
    const ButtonPart* button = node != nullptr ? node->ButtonPartOrNull() : nullptr;
    if (button == nullptr || button->IsInteractable()) {
        return false;
    }
    // Reached but for being switched off: shown (or on a keyboard layer) and not covered.
    const bool reachable = IsReachableByKey(*node, true);
    if (reachable) {
        switchedOffKey_(*node);
    }
    return reachable;
}

bool Scene::IsBlockedByModal(const ObjectNode& node) const {
    // The last visible modal object is the one on top; only what is inside it can be pressed.
    for (std::size_t i = order_.size(); i-- > 0;) {
        const ObjectNode* top = order_[i];
        if (top == &node) {
            return false; // drawn above every modal object that shows
        }
        if (top->Look().modal && top->IsVisible()) {
            return !node.IsInside(*top);
        }
    }
    return false;
}

bool Scene::IsPressable(const ObjectNode& node) const {
    const ButtonPart* button = node.ButtonPartOrNull();
    return button != nullptr && button->IsInteractable() && node.IsVisible() && !IsBlockedByModal(node);
}

bool Scene::IsReachableByKey(const ObjectNode& node, bool evenSwitchedOff) const {
    const ButtonPart* button = node.ButtonPartOrNull();
    if (button == nullptr || (!evenSwitchedOff && !button->IsInteractable()) || IsBlockedByModal(node)) {
        return false;
    }
    for (const ObjectNode* part = &node; part != nullptr; part = part->Parent()) {
        if (!part->IsActive() && !part->Look().keyboardLayer) {
            return false;
        }
    }
    return true;
}

void Scene::AddRoutine(platform::Routine routine, double dueAt) {
    routines_.push_back(std::make_unique<WaitingRoutine>(WaitingRoutine{std::move(routine), dueAt}));
}

double Scene::NextRoutineDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const std::unique_ptr<WaitingRoutine>& entry : routines_) {
        due = std::min(due, entry->dueAt);
    }
    return due;
}

void Scene::ResumeDueRoutines(double now) {
    // Small slack so that a wait of 2 s ends on the frame at 2 s despite rounding of 1/60 steps.
    constexpr double kSlack = 1e-9;
    const std::size_t waiting = routines_.size();
    for (std::size_t i = 0; i < waiting; ++i) {
        WaitingRoutine& entry = *routines_[i];
        if (entry.dueAt > now + kSlack) {
            continue;
        }
        if (std::optional<double> wait = entry.routine.Step()) {
            entry.dueAt = now + *wait;
        }
    }
    std::erase_if(routines_,
                  [](const std::unique_ptr<WaitingRoutine>& entry) { return entry->routine.Done(); });
}

} // namespace hangman::engine
