// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene.hpp"
#include "platform/SceneHost.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace hangman::engine {

// What a scene layout uses to fill a new scene: objects, controllers, button handlers, key bindings.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, platform::SceneHost& host) : scene_(scene), host_(host) {}

    Scene& GetScene() { return scene_; }
    platform::SceneHost& Host() { return host_; }

    ObjectNode& Add(std::string name, std::string_view parent, ObjectLook look) {
        return scene_.AddObject(std::move(name), parent, std::move(look));
    }

    template <class C, class... Args>
    C& AddController(Args&&... args) {
        auto controller = std::make_unique<C>(host_, std::forward<Args>(args)...);
        C& added = *controller;
        scene_.AddController(std::move(controller));
        return added;
    }

    // Lookups that throw SceneError naming what is missing.
    ObjectNode& Object(std::string_view name) const;
    LabelPart& Label(std::string_view name) const;
    ButtonPart& ButtonOf(std::string_view name) const;

    void OnPress(std::string_view buttonName, ButtonPart::Handler handler) {
        ButtonOf(buttonName).AddHandler(std::move(handler));
    }

private:
    Scene& scene_;
    platform::SceneHost& host_;
};

using SceneLayout = std::function<void(SceneBuilder&)>;
// The scenes of a build, by build index.
using SceneTable = std::map<int, SceneLayout>;

} // namespace hangman::engine
