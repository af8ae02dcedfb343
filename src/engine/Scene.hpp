// SPDX-License-Identifier: MIT
#pragma once

#include "engine/ObjectNode.hpp"
#include "platform/Controller.hpp"
#include "platform/Key.hpp"
#include "platform/Routine.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hangman::engine {

// One loaded scene: its object tree, its controllers and its timed routines.
class Scene {
public:
    // Re-places objects of the scene for a canvas of another size, by name, keeping their state.
    using CanvasLayout = std::function<void(Scene&, CanvasSize)>;

    explicit Scene(int buildIndex, CanvasSize canvas = {}, std::uint64_t serial = 0)
        : buildIndex_(buildIndex), canvas_(canvas), serial_(serial) {}
    // Routines go first, then the controllers in the order they were made, then the objects, so that
    // nothing is left pointing at what is gone and every build tears a scene down the same way.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    // Tells this scene apart from every other scene the engine has loaded, even one built at the
    // same address after it.
    std::uint64_t Serial() const { return serial_; }
    // The language the scene speaks, as a language tag ("en"); the overlay speaks its scene's.
    void SetLanguage(std::string tag) {
        if (tag != language_) {
            language_ = std::move(tag);
            ++changes_;
        }
    }
    const std::string& Language() const { return language_; }
    // Moves every object to its place on a canvas of this size: by its anchor, then by the scene's
    // canvas layouts.
    void SetCanvasSize(CanvasSize canvas);
    CanvasSize Canvas() const { return canvas_; }
    float CanvasHeight() const { return canvas_.height; }
    float CanvasWidth() const { return canvas_.width; }
    // Kept for as long as the scene, and applied at every change of the canvas size.
    void AddCanvasLayout(CanvasLayout layout) { layouts_.push_back(std::move(layout)); }

    // Adds an object under the named parent (empty: at the top). Names are unique in a scene.
    ObjectNode& AddObject(std::string name, std::string_view parent, ObjectLook look);
    ObjectNode* FindObject(std::string_view name) const;
    // Every object in scene order: a parent before its children, earlier objects drawn below later ones.
    const std::vector<ObjectNode*>& Objects() const { return order_; }
    // Grows with every change of an object, an object added or the language: what is drawn and what
    // a screen reader is told of the scene can have changed only when it has.
    std::uint64_t Changes() const { return changes_; }

    void AddController(std::unique_ptr<platform::Controller> controller);
    const std::vector<std::unique_ptr<platform::Controller>>& Controllers() const { return controllers_; }

    // A physical key presses the first of its buttons that a key can reach.
    void BindKey(platform::Key key, std::vector<std::string> buttonNames);
    ObjectNode* ButtonForKey(platform::Key key) const;
    // Told of a key that reaches none of its buttons because the first of them is switched off (not
    // interactable) where it would otherwise be reached: the scene may say why nothing happened.
    void OnSwitchedOffKey(std::function<void(ObjectNode& button)> handler) {
        switchedOffKey_ = std::move(handler);
    }
    // Tells the handler, when there is one, of the key's switched-off button; whether there was one.
    bool TellSwitchedOffKey(platform::Key key) const;

    // Visible, interactable, and not covered by a modal object it is not inside.
    bool IsPressable(const ObjectNode& node) const;

    void AddRoutine(platform::Routine routine, double dueAt);
    void ResumeDueRoutines(double now);
    std::size_t RoutineCount() const { return routines_.size(); }
    // When the first waiting routine is due; infinite when none waits.
    double NextRoutineDue() const;

private:
    struct WaitingRoutine {
        platform::Routine routine;
        double dueAt;
    };

    bool IsBlockedByModal(const ObjectNode& node) const;
    bool IsReachableByKey(const ObjectNode& node, bool evenSwitchedOff = false) const;

    int buildIndex_;
    CanvasSize canvas_;
    std::uint64_t serial_;
    std::string language_ = "en";
    std::uint64_t changes_ = 0;
    std::vector<std::unique_ptr<ObjectNode>> objects_;
    std::vector<ObjectNode*> order_;
    // Keyed by views of the objects' own names.
    std::unordered_map<std::string_view, ObjectNode*> byName_;
    std::map<platform::Key, std::vector<std::string>> keyBindings_;
    std::function<void(ObjectNode&)> switchedOffKey_;
    std::vector<std::unique_ptr<platform::Controller>> controllers_;
    std::vector<CanvasLayout> layouts_;
    // Held by pointer: a routine may start another routine while it runs.
    std::vector<std::unique_ptr<WaitingRoutine>> routines_;
};

} // namespace hangman::engine
