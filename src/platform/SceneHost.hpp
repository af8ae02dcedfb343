// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Routine.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Text.hpp"

#include <stdexcept>
#include <string_view>

namespace hangman::platform {

// A scene that lacks an object the game looks up, or any other fault in a scene's make-up.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game needs of the engine that runs its scenes. Only the main thread calls it.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // Asks for the scene with this build index to replace the current one; applied between frames.
    virtual void LoadScene(int buildIndex) = 0;
    // The object of the current scene with this name; throws SceneError when there is none.
    virtual SceneObject& Find(std::string_view name) = 0;
    // Runs the routine's first step at once and resumes it when its waits are over.
    virtual void StartRoutine(Routine routine) = 0;
    // A uniform random integer r with 0 <= r < bound.
    virtual int RandomBelow(int bound) = 0;
    virtual void LogInfo(TextView line) = 0;
    // Tells a screen reader's user what just changed, politely; messages of one frame are read together.
    // A progress message (how far a code is typed) replaces the progress said before it in that frame.
    enum class Said { Message, Progress };
    virtual void Announce(TextView message, Said kind = Said::Message) = 0;
    // Moves the keyboard and screen-reader focus to an object of the scene.
    virtual void Focus(SceneObject& object) = 0;

protected:
    SceneHost() = default;
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;
};

} // namespace hangman::platform
