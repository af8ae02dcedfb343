// SPDX-License-Identifier: MIT
#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace hangman::engine {

Engine::Engine(SceneTable scenes, Clock& clock, RandomSource& random, LogSink log)
    : scenes_(std::move(scenes)), clock_(clock), random_(random), log_(std::move(log)) {}

Engine::~Engine() = default;

void Engine::BuildOverlay(const SceneLayout& layout) {
    SceneBuilder builder(overlay_, *this);
    layout(builder);
}

bool Engine::OverlayBlocksScene() const {
    for (const ObjectNode* node : overlay_.Objects()) {
        if (node->Look().modal && node->IsVisible()) {
            return true;
        }
    }
    return false;
}

bool Engine::IsPressable(const ObjectNode& node) const {
    if (overlay_.FindObject(node.Name()) == &node) {
        return overlay_.IsPressable(node);
    }
    return current_->IsPressable(node) && !OverlayBlocksScene();
}

ObjectNode* Engine::FindPressTarget(std::string_view name) const {
    ObjectNode* node = current_->FindObject(name);
    return node != nullptr ? node : overlay_.FindObject(name);
}

void Engine::Open(int buildIndex) {
    if (!HasScene(buildIndex)) {
        throw platform::SceneError("this build has no scene with build index " + std::to_string(buildIndex));
    }
    Build(buildIndex);
}

void Engine::Build(int buildIndex) {
    pendingLoad_.reset();
    queued_.clear();
    // The old scene goes first, with its routines and controllers.
    focus_.object = nullptr;
    current_.reset();
    current_ = std::make_unique<Scene>(buildIndex, canvas_, ++scenesBuilt_);
    SceneBuilder builder(*current_, *this);
    scenes_.at(buildIndex)(builder);
    for (const auto& controller : current_->Controllers()) {
        controller->Awake();
    }
    for (const auto& controller : current_->Controllers()) {
        controller->Start();
    }
    sceneStarted_.Raise(buildIndex);
    focus_.openers.clear();
    // A scene focuses its heading, unless its start moved the focus on purpose (a round to its entry).
    if (focus_.object == nullptr) {
        focus_.object = Heading();
    }
    SettleFocus();
}

void Engine::SetCanvasSize(CanvasSize canvas) {
    const CanvasSize nearest = NearestCanvas(canvas);
    // A window resized to the same shape changes nothing, and draws nothing again.
    if (nearest == canvas_) {
        return;
    }
    canvas_ = nearest;
    overlay_.SetCanvasSize(canvas_);
    if (current_) {
        current_->SetCanvasSize(canvas_);
    }
}

void Engine::RunFrame() {
    ++frame_;
    ++inputEpoch_;
    clock_.BeginFrame();
    std::vector<QueuedInput> inputs = std::move(queued_);
    queued_.clear();
    for (const QueuedInput& input : inputs) {
        if (pendingLoad_) {
            break; // the scene this input was aimed at is about to go
        }
        if (const auto* key = std::get_if<platform::Key>(&input)) {
            if (HandleFocusKey(*key)) {
                continue;
            }
            if (ObjectNode* node = KeyTarget(*key)) {
                InvokeTyped(*node);
            } else if (!OverlayBlocksScene()) {
                current_->TellSwitchedOffKey(*key);
            }
            continue;
        }
        ObjectNode* node = FindPressTarget(std::get<std::string>(input));
        if (node != nullptr && IsPressable(*node)) {
            node->ButtonPartOrNull()->Invoke();
        }
    }
    posted_.Drain();
    frameStarted_.Raise(clock_.Now());
    current_->ResumeDueRoutines(clock_.Now());
    for (const auto& controller : current_->Controllers()) {
        controller->Update();
    }
    ApplyPendingLoad();
    SettleFocus();
}

Engine::PressResult Engine::CheckPress(std::string_view name) const {
    const ObjectNode* node = FindPressTarget(name);
    if (node == nullptr) {
        return PressResult::NoObject;
    }
    if (node->ButtonPartOrNull() == nullptr) {
        return PressResult::NoButton;
    }
    return IsPressable(*node) ? PressResult::Pressed : PressResult::NotPressable;
}

Engine::PressResult Engine::Press(std::string_view name) {
    ++inputEpoch_;
    if (const PressResult found = CheckPress(name); found != PressResult::Pressed) {
        return found;
    }
    FindPressTarget(name)->ButtonPartOrNull()->Invoke();
    ApplyPendingLoad();
    SettleFocus();
    return PressResult::Pressed;
}

ObjectNode* Engine::KeyTarget(platform::Key key) const {
    // The overlay's keys come first; while it shows something modal, the scene's keys are covered.
    ObjectNode* node = overlay_.ButtonForKey(key);
    if (node == nullptr && !OverlayBlocksScene()) {
        node = current_->ButtonForKey(key);
    }
    return node;
}

void Engine::InvokeTyped(ObjectNode& node) {
    struct Typing {
        bool& typing;
        explicit Typing(bool& flag) : typing(flag) { typing = true; }
        ~Typing() { typing = false; }
        Typing(const Typing&) = delete;
        Typing& operator=(const Typing&) = delete;
    } typing(typing_);
    node.ButtonPartOrNull()->Invoke();
}

ObjectNode* Engine::ButtonAt(Point point) const {
    for (const Scene* layer : {&overlay_, static_cast<const Scene*>(current_.get())}) {
        const auto& objects = layer->Objects();
        for (std::size_t i = objects.size(); i-- > 0;) {
            ObjectNode* node = objects[i];
            if (node->ButtonPartOrNull() != nullptr && node->Look().rect.Contains(point) &&
                IsPressable(*node)) {
                return node;
            }
        }
    }
    return nullptr;
}

bool Engine::PressKey(platform::Key key) {
    ++inputEpoch_;
    if (!HandleFocusKey(key)) {
        ObjectNode* node = KeyTarget(key);
        if (node == nullptr) {
            if (!OverlayBlocksScene()) {
                current_->TellSwitchedOffKey(key);
                ApplyPendingLoad();
                SettleFocus();
            }
            return false;
        }
        InvokeTyped(*node);
    }
    ApplyPendingLoad();
    SettleFocus();
    return true;
}

bool Engine::HandleFocusKey(platform::Key key) {
    using platform::Key;
    if (key == Key::Tab || key == Key::ShiftTab) {
        MoveFocus(key == Key::Tab);
        return true;
    }
    // Space presses the focused control. Enter does so while the ring shows (the focus came by key);
    // with the focus on no control, or after a tap, Enter keeps its binding and submits.
    if (key == Key::Space) {
        focus_.visible = true;
        PressFocused();
        return true;
    }
    if (key == Key::Enter && focus_.visible && PressFocused()) {
        return true;
    }
    // Typing a letter or a digit is playing, not moving about: the ring goes, and Enter submits again.
    if (platform::KeyForCharacter(static_cast<char>(key))) {
        focus_.visible = false;
    }
    return false;
}

void Engine::ApplyPendingLoad() {
    if (!pendingLoad_) {
        return;
    }
    int requested = *pendingLoad_;
    pendingLoad_.reset();
    if (!HasScene(requested)) {
        log_(LogLevel::Warning, "no scene with build index " + std::to_string(requested) +
                                    " in this build; staying in scene " +
                                    std::to_string(current_->BuildIndex()));
        return;
    }
    Build(requested);
}

bool Engine::Settled() {
    if (!queued_.empty() || pendingLoad_ || current_->RoutineCount() > 0 || !posted_.Empty()) {
        return false;
    }
    bool busy = false;
    busyChecks_.ForEach([&busy](const auto& check) { busy = busy || check(); });
    return !busy;
}

double Engine::NextWorkAt() {
    if (!queued_.empty() || pendingLoad_ || !posted_.Empty()) {
        return Time();
    }
    bool busy = false;
    busyChecks_.ForEach([&busy](const auto& check) { busy = busy || check(); });
    return busy ? Time() : current_->NextRoutineDue();
}

platform::SceneObject& Engine::Find(std::string_view name) {
    ObjectNode* node = current_ ? current_->FindObject(name) : nullptr;
    if (node == nullptr) {
        throw platform::SceneError("scene has no object named " + std::string(name));
    }
    return *node;
}

void Engine::StartRoutine(platform::Routine routine) {
    if (std::optional<double> wait = routine.Step()) {
        current_->AddRoutine(std::move(routine), clock_.Now() + *wait);
    }
}

int Engine::RandomBelow(int bound) { return random_.Below(bound); }

void Engine::LogInfo(platform::TextView line) { log_(LogLevel::Info, platform::ToUtf8(line)); }

} // namespace hangman::engine
