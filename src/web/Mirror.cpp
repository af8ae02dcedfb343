// SPDX-License-Identifier: MIT
#include "web/Mirror.hpp"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(void, hangman_mirror_update, (const char* message), {
    if (window.hangmanMirror) {
        window.hangmanMirror.update(UTF8ToString(message));
    }
});
// clang-format on

namespace hangman::web {

void Mirror::Place(const Placement& placement) {
    if (placement != placement_) {
        placement_ = placement;
        placementChanged_ = true;
    }
}

void Mirror::Sync() {
    const std::uint64_t signature = view::DescriptionSignature(engine_);
    if (signature == signature_ && !placementChanged_) {
        return;
    }
    const double started = emscripten_get_now();
    view::AccessibleDescription now = view::Describe(engine_);
    const std::string message =
        MirrorMessage(sent_ ? &*sent_ : nullptr, now, placementChanged_ || !sent_ ? &placement_ : nullptr);
    hangman_mirror_update(message.c_str());
    signature_ = signature;
    sent_ = std::move(now);
    placementChanged_ = false;
    ++updates_;
    bytes_ += message.size();
    updateMs_ += emscripten_get_now() - started;
}

engine::ObjectNode* Mirror::Find(const std::string& object) const {
    engine::ObjectNode* node = engine_.Overlay().FindObject(object);
    return node != nullptr ? node : engine_.Current().FindObject(object);
}

bool Mirror::Focus(const std::string& object) {
    engine::ObjectNode* node = Find(object);
    if (node == nullptr) {
        return false;
    }
    engine_.Focus(*node);
    Sync();
    return true;
}

void Mirror::Press(view::GameView& view, const std::string& object) {
    const engine::ObjectNode* node = Find(object);
    if (node == nullptr) {
        return;
    }
    const engine::Rect& rect = node->Look().rect;
    const engine::Point middle{rect.x + rect.w / 2, rect.y + rect.h / 2};
    if (engine_.ButtonAt(middle) == node) {
        // A tap on its middle, so that it sounds and looks as any tap does.
        const view::Vec at = view.Transform().ToPixels(middle);
        view.PointerDown(at.x, at.y);
        view.PointerUp(at.x, at.y);
        view.PointerLeave();
    } else {
        engine_.QueuePress(object);
    }
}

} // namespace hangman::web
