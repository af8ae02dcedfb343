#pragma once

#include "engine/Clock.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneBuilder.hpp"
#include "platform/SceneHost.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::engine {

// Runs one scene at a time. A frame: queued presses, due routines, every controller's Update in scene
// order, then a requested scene load. Drawing is the front end's, after the frame.
class Engine final : public platform::SceneHost {
public:
    Engine(SceneTable scenes, Clock& clock, RandomSource& random, LogSink log);
    ~Engine() override;

    bool HasScene(int buildIndex) const { return scenes_.contains(buildIndex); }
    std::vector<int> BuildIndices() const;
    // Loads the first scene; throws SceneError when the build has no scene with this index.
    void Open(int buildIndex);
    void RunFrame();

    enum class PressResult { Pressed, NoObject, NoButton, NotPressable };
    // Presses a button at once, between frames; a scene load it asks for is applied right after.
    PressResult Press(std::string_view name);
    // A physical key: presses the first button bound to it that a key can reach. False when none.
    bool PressKey(std::string_view key);
    // A press from the window, delivered at the start of the next frame.
    void QueuePress(std::string name) { queuedPresses_.push_back(std::move(name)); }

    Scene& Current() { return *current_; }
    const Scene& Current() const { return *current_; }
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

    SceneTable scenes_;
    Clock& clock_;
    RandomSource& random_;
    LogSink log_;
    std::unique_ptr<Scene> current_;
    std::optional<int> pendingLoad_;
    std::vector<std::string> queuedPresses_;
    std::int64_t frame_ = 0;
};

} // namespace hangman::engine
