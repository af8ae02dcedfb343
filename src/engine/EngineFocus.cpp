// SPDX-License-Identifier: MIT
#include "engine/Engine.hpp"

#include <algorithm>

namespace hangman::engine {

namespace {

using platform::Role;

bool IsControl(const ObjectNode& node) {
    return node.Access().role == Role::Button && node.ButtonPartOrNull();
}

bool InModal(const ObjectNode* node) {
    for (const ObjectNode* up = node; up != nullptr; up = up->Parent()) {
        if (up->Look().modal) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<ObjectNode*> Engine::ReadingOrder() const {
    std::vector<ObjectNode*> order;
    auto described = [](const ObjectNode* node) { return node->Access().role != Role::None; };
    for (ObjectNode* node : overlay_.Objects()) {
        if (described(node) && !InModal(node)) {
            order.push_back(node);
        }
    }
    if (current_) {
        for (ObjectNode* node : current_->Objects()) {
            if (described(node)) {
                order.push_back(node);
            }
        }
    }
    for (ObjectNode* node : overlay_.Objects()) {
        if (described(node) && InModal(node)) {
            order.push_back(node);
        }
    }
    return order;
}

ObjectNode* Engine::OpenDialog() const {
    // The last visible dialog in reading order, found without building the order: it runs every frame.
    auto lastDialog = [](const Scene& layer, auto&& wanted) -> ObjectNode* {
        const auto& objects = layer.Objects();
        for (std::size_t i = objects.size(); i-- > 0;) {
            ObjectNode* node = objects[i];
            if (node->Access().role == Role::Dialog && wanted(node) && node->IsVisible()) {
                return node;
            }
        }
        return nullptr;
    };
    if (ObjectNode* ad = lastDialog(overlay_, [](const ObjectNode* node) { return InModal(node); })) {
        return ad;
    }
    if (current_) {
        if (ObjectNode* card = lastDialog(*current_, [](const ObjectNode*) { return true; })) {
            return card;
        }
    }
    return lastDialog(overlay_, [](const ObjectNode* node) { return !InModal(node); });
}

ObjectNode* Engine::Heading() const {
    if (current_) {
        for (ObjectNode* node : current_->Objects()) {
            if (node->Access().role == Role::Heading && node->IsVisible()) {
                return node;
            }
        }
    }
    return nullptr;
}

ObjectNode* Engine::FindIn(const ObjectNode& near, std::string_view name) const {
    ObjectNode* node =
        overlay_.FindObject(near.Name()) == &near ? overlay_.FindObject(name) : current_->FindObject(name);
    return node != nullptr && node->IsInside(near) ? node : nullptr;
}

void Engine::Focus(platform::SceneObject& object) {
    // Every object the game holds is one of the engine's own, found again by its name.
    ObjectNode* node = overlay_.FindObject(object.Name());
    if (node != &object && current_) {
        node = current_->FindObject(object.Name());
    }
    if (node == &object && node->Access().role != Role::None) {
        focus_.object = node;
    }
}

bool Engine::FocusNamed(std::string_view name) {
    ObjectNode* node = FindPressTarget(name);
    if (node == nullptr || node->Access().role == Role::None) {
        return false;
    }
    focus_.object = node;
    return true;
}

void Engine::MoveFocus(bool forward) {
    focus_.visible = true;
    const std::vector<ObjectNode*> order = ReadingOrder();
    const ObjectNode* dialog = OpenDialog();
    auto reachable = [&](const ObjectNode* node) {
        return IsControl(*node) && node->IsVisible() && IsPressable(*node) &&
               (dialog == nullptr || node->IsInside(*dialog));
    };
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (count == 0) {
        return;
    }
    const auto here = std::find(order.begin(), order.end(), focus_.object);
    // With no focus, Tab starts before the first object and Shift+Tab after the last.
    std::ptrdiff_t at = here != order.end() ? here - order.begin() : (forward ? -1 : count);
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        at = ((forward ? at + 1 : at - 1) % count + count) % count;
        if (reachable(order[static_cast<std::size_t>(at)])) {
            focus_.object = order[static_cast<std::size_t>(at)];
            return;
        }
    }
}

bool Engine::HandlesKey(platform::Key key) const {
    if (IsFocusKey(key) || KeyTarget(key) != nullptr) {
        return true;
    }
    const ObjectNode* node = focus_.object;
    return key == platform::Key::Enter && focus_.visible && node != nullptr && IsControl(*node) &&
           IsPressable(*node);
}

bool Engine::PressFocused() {
    ObjectNode* node = focus_.object;
    if (node == nullptr || !IsControl(*node) || !node->IsVisible() || !IsPressable(*node)) {
        return false;
    }
    node->ButtonPartOrNull()->Invoke();
    return true;
}

ObjectNode* Engine::FirstFocusIn(ObjectNode& dialog) const {
    if (!dialog.Access().initialFocus.empty()) {
        if (ObjectNode* named = FindIn(dialog, dialog.Access().initialFocus)) {
            return named;
        }
    }
    for (ObjectNode* node : ReadingOrder()) {
        if (node->IsInside(dialog) && IsControl(*node) && node->IsVisible()) {
            return node;
        }
    }
    return &dialog;
}

void Engine::SettleFocus() {
    // Dialogs that closed give back the focus they took, unless the game has moved it on purpose.
    while (!focus_.openers.empty() && !focus_.openers.back().first->IsVisible()) {
        auto [closed, opener] = focus_.openers.back();
        focus_.openers.pop_back();
        if (focus_.object == nullptr || focus_.object->IsInside(*closed) || !focus_.object->IsVisible()) {
            focus_.object = opener;
        }
    }
    ObjectNode* dialog = OpenDialog();
    if (dialog != nullptr && (focus_.openers.empty() || focus_.openers.back().first != dialog)) {
        focus_.openers.emplace_back(dialog, focus_.object);
        focus_.object = FirstFocusIn(*dialog);
    } else if (dialog != nullptr && focus_.object != nullptr && !focus_.object->IsInside(*dialog)) {
        // Whatever asked for the focus behind an open dialog (a hint earned under the code card) waits.
        focus_.object = FirstFocusIn(*dialog);
    }
    if (focus_.object != nullptr && !focus_.object->IsVisible()) {
        // A key's other letter, shown in its place, takes the focus.
        ObjectNode* twin = nullptr;
        for (ObjectNode* node : ReadingOrder()) {
            if (node->IsVisible() && node->AccessKey() == focus_.object->AccessKey()) {
                twin = node;
                break;
            }
        }
        focus_.object = twin != nullptr ? twin : (dialog != nullptr ? dialog : Heading());
    }
}

void Engine::SetSoundOn(bool on) {
    soundOn_ = on;
    if (ObjectNode* button = overlay_.FindObject(kSoundButton)) {
        button->SetPressed(on);
    }
}

void Engine::Announce(platform::TextView message, Said kind) {
    if (message.empty()) {
        return;
    }
    AnnouncementState& said = announcement_;
    if (said.epoch != inputEpoch_ || said.count == 0) {
        said.text.clear();
        said.progressAt.reset();
    } else if (kind == Said::Progress && said.progressAt) {
        said.text.resize(*said.progressAt);
    }
    if (!said.text.empty() && said.text.back() != u' ') {
        said.text.push_back(u' ');
    }
    said.progressAt = kind == Said::Progress ? std::optional<std::size_t>(said.text.size()) : std::nullopt;
    said.text.append(message);
    while (!said.text.empty() && said.text.back() == u' ') {
        said.text.pop_back();
    }
    said.epoch = inputEpoch_;
    ++said.count;
}

} // namespace hangman::engine
