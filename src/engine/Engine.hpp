// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Clock.hpp"
#include "engine/Log.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneBuilder.hpp"
#include "platform/Event.hpp"
#include "platform/Key.hpp"
#include "platform/SceneHost.hpp"
#include "platform/StateSection.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hangman::engine {

// The overlay's switch of the sound, when the game gives it one: it shows whether the sound is on.
inline constexpr std::string_view kSoundButton = "SoundButton";

// Runs one scene at a time, under an overlay layer that outlives scene loads (the ads). A frame: queued
// presses, posted tasks, frame callbacks, due routines, every controller's Update in scene order, then
// a requested scene load. Drawing is the front end's, after the frame.
class Engine final : public platform::SceneHost {
public:
    Engine(SceneTable scenes, Clock& clock, RandomSource& random, LogSink log);
    ~Engine() override;

    bool HasScene(int buildIndex) const { return scenes_.contains(buildIndex); }
    // Fills the overlay layer, drawn above every scene; its modal objects block the scene below.
    void BuildOverlay(const SceneLayout& layout);
    // Loads the first scene; throws SceneError when the build has no scene with this index.
    void Open(int buildIndex);
    void RunFrame();

    enum class PressResult { Pressed, NoObject, NoButton, NotPressable };
    // Presses a button at once, between frames; a scene load it asks for is applied right after.
    PressResult Press(std::string_view name);
    // What a press would find now, without pressing.
    PressResult CheckPress(std::string_view name) const;
    // A physical key: presses the first button bound to it that a key can reach. False when none.
    bool PressKey(platform::Key key);
    // Whether a physical key would press a button now.
    bool HandlesKey(platform::Key key) const;
    static bool IsFocusKey(platform::Key key) {
        return key == platform::Key::Tab || key == platform::Key::ShiftTab || key == platform::Key::Space;
    }
    // A press or a physical key from the window, delivered at the start of the next frame.
    void QueuePress(std::string name) { queued_.emplace_back(std::move(name)); }
    void QueueKey(platform::Key key) { queued_.emplace_back(key); }
    // The button a press at this canvas point would hit: the topmost pressable one, or null.
    ObjectNode* ButtonAt(Point point) const;

    // Any thread may post; the task runs on the main thread at the start of the next frame.
    void Post(std::function<void()> task) { posted_.Post(std::move(task)); }
    // Hooks for what runs beside the scenes (an ad service). Each stays connected while its
    // subscription lives.
    // Runs at the start of every frame, after the posted tasks, with the time of the frame.
    [[nodiscard]] platform::Subscription OnFrameStart(std::function<void(double)> callback) {
        return frameStarted_.Connect(std::move(callback));
    }
    // Runs once a newly loaded scene has run its start hooks, with its build index.
    [[nodiscard]] platform::Subscription OnSceneStarted(std::function<void(int)> callback) {
        return sceneStarted_.Connect(std::move(callback));
    }
    // Something outside the engine that still has timed work to do (an ad that is loading).
    [[nodiscard]] platform::Subscription AddBusyCheck(std::function<bool()> busy) {
        return busyChecks_.Connect(std::move(busy));
    }
    // State reported beside the scene's own in a dump.
    [[nodiscard]] platform::Subscription AddStateProvider(std::function<platform::StateSection()> provider) {
        return stateProviders_.Connect(std::move(provider));
    }
    template <class Visit>
    void ForEachStateSection(Visit&& visit) const {
        stateProviders_.ForEach([&](const auto& provider) { visit(provider()); });
    }

    // True when a frame would change nothing: no input, no posted task, no routine, nothing busy, and a
    // frame has run since the last change. A window may then sleep until the next event.
    bool Settled();
    // When a frame next has work to do: now while input, a task, a scene load or something busy
    // waits; else when the first routine is due; infinite when nothing changes until the player acts.
    double NextWorkAt();
    void SetWakeUp(std::function<void()> wake) { posted_.SetWakeUp(std::move(wake)); }

    // Pressable where it is: in the overlay by the overlay's rules, in the scene only while the
    // overlay shows nothing modal.
    bool IsPressable(const ObjectNode& node) const;

    // The program is asked to end, cleanly, after the current command or frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The canvas is 360 wide and 640 to 800 tall; a height outside that range is clamped to it.
    // A size that no canvas has is taken to the nearest one (engine::NearestCanvas).
    void SetCanvasSize(CanvasSize canvas);
    // A portrait canvas of this height.
    void SetCanvasHeight(float height) { SetCanvasSize({kCanvasWidth, height}); }
    CanvasSize Canvas() const { return canvas_; }
    float CanvasHeight() const { return canvas_.height; }
    float CanvasWidth() const { return canvas_.width; }

    // The keyboard and screen-reader focus: an object of the scene or the overlay, or none. A loaded
    // scene focuses its heading; a dialog that opens focuses its first control (or the object it
    // names) and gives the focus back when it closes.
    ObjectNode* Focused() const { return focus_.object; }
    void Focus(platform::SceneObject& object) override;
    // The object of the scene or the overlay with this name, if a screen reader is told of it.
    bool FocusNamed(std::string_view name);
    // Tab (forward) and Shift+Tab: the next visible, pressable control or textbox in reading order.
    void MoveFocus(bool forward);
    // Whether Tab also stops at the texts a layout marks as stops (the word, the misses, the figure),
    // for a front end whose player has no screen reader to read them with.
    void SetReadingStops(bool on) { readingStops_ = on; }
    // Presses the focused control; false when the focus is on none that can be pressed.
    bool PressFocused();
    // The focus ring shows after a key and hides after a tap.
    bool FocusVisible() const { return focus_.visible; }
    void SetFocusVisible(bool visible) { focus_.visible = visible; }
    // Every object a screen reader is told of, in reading order: the overlay's page furniture (the
    // banner, the sound), the scene, then the overlay's dialogs.
    std::vector<ObjectNode*> ReadingOrder() const;
    // The topmost visible dialog, or null; everything outside it is inert.
    ObjectNode* OpenDialog() const;

    // Whether sounds play. Front ends play nothing while it is off.
    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool on);

    // The latest message for a screen reader's live region; Count grows with each.
    void Announce(platform::TextView message, Said kind = Said::Message) override;
    const platform::Text& Announcement() const { return announcement_.text; }
    std::uint64_t AnnouncementCount() const { return announcement_.count; }

    // Changes with every change of the scene's or the overlay's objects and with every scene load, in
    // constant time: a front end whose revision has not moved need not look at any object.
    std::uint64_t Revision() const {
        return (scenesBuilt_ << 32U) + (current_ ? current_->Changes() : 0) + overlay_.Changes();
    }

    // Whether a scene has been opened; Current() needs one.
    bool Opened() const { return current_ != nullptr; }
    Scene& Current() { return *current_; }
    const Scene& Current() const { return *current_; }
    Scene& Overlay() { return overlay_; }
    const Scene& Overlay() const { return overlay_; }
    std::int64_t FrameCount() const { return frame_; }
    double Time() const { return clock_.Now(); }

    void LoadScene(int buildIndex) override { pendingLoad_ = buildIndex; }
    platform::SceneObject& Find(std::string_view name) override;
    void StartRoutine(platform::Routine routine) override;
    int RandomBelow(int bound) override;
    void LogInfo(platform::TextView line) override;

private:
    void ApplyPendingLoad();
    void Build(int buildIndex);
    ObjectNode* FindPressTarget(std::string_view name) const;
    ObjectNode* KeyTarget(platform::Key key) const;
    // After every frame and press: a dialog that opened or closed moves the focus, and a focus that
    // was hidden follows its key or goes back to the heading.
    void SettleFocus();
    // Tab, Shift+Tab, and Enter or Space on a focused control.
    bool HandleFocusKey(platform::Key key);
    ObjectNode* Heading() const;
    bool IsTabStop(const ObjectNode& node, const ObjectNode* dialog) const;
    // Presses the button a typed key is bound to: what it says as an echo is left to a screen reader.
    void InvokeTyped(ObjectNode& node);
    // What takes the focus when the dialog opens: the object it names, else its first control.
    ObjectNode* FirstFocusIn(ObjectNode& dialog) const;
    ObjectNode* FindIn(const ObjectNode& near, std::string_view name) const;
    bool OverlayBlocksScene() const;

    SceneTable scenes_;
    Clock& clock_;
    RandomSource& random_;
    LogSink log_;
    MainThreadQueue posted_;
    platform::Event<double> frameStarted_;
    platform::Event<int> sceneStarted_;
    platform::HandlerList<platform::StateSection()> stateProviders_;
    platform::HandlerList<bool()> busyChecks_;
    CanvasSize canvas_{};
    std::uint64_t scenesBuilt_ = 0;
    Scene overlay_{-1};
    std::unique_ptr<Scene> current_;
    std::optional<int> pendingLoad_;
    // A press by button name, or a physical key.
    using QueuedInput = std::variant<std::string, platform::Key>;
    std::vector<QueuedInput> queued_;
    std::int64_t frame_ = 0;
    struct FocusState {
        ObjectNode* object = nullptr;
        // Each open dialog with what had the focus when it opened, the latest last.
        std::vector<std::pair<ObjectNode*, ObjectNode*>> openers;
        bool visible = false;
    } focus_;
    struct AnnouncementState {
        platform::Text text;
        std::uint64_t count = 0;
        std::uint64_t epoch = 0;
        // Where the progress said last in this epoch starts in the text, if the text ends with one.
        std::optional<std::size_t> progressAt;
    } announcement_;
    // Grows with every frame and every press between frames: announcements of one epoch are read together.
    std::uint64_t inputEpoch_ = 0;
    bool quitRequested_ = false;
    bool soundOn_ = true;
    bool readingStops_ = false;
    bool typing_ = false;
};

} // namespace hangman::engine
