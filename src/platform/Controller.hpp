// SPDX-License-Identifier: MIT
#pragma once

#include "platform/SceneHost.hpp"
#include "platform/StateSection.hpp"

#include <optional>

namespace hangman::platform {

// A scene controller. The host creates it with its scene and calls Awake when it is created,
// Start once before the first frame (after every Awake of the scene) and Update once per frame.
class Controller {
public:
    explicit Controller(SceneHost& host) : host_(host) {}
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}

    // State worth showing to automation and tests, if the controller has any.
    virtual std::optional<StateSection> Snapshot() const { return std::nullopt; }

protected:
    SceneHost& Host() const { return host_; }

private:
    SceneHost& host_;
};

} // namespace hangman::platform
