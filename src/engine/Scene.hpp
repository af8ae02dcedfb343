#pragma once

#include "engine/ObjectNode.hpp"
#include "platform/Controller.hpp"
#include "platform/Key.hpp"
#include "platform/Routine.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::engine {

// One loaded scene: its object tree, its controllers and its timed routines.
class Scene {
public:
    explicit Scene(int buildIndex, float canvasHeight = kCanvasHeight, std::uint64_t serial = 0)
        : buildIndex_(buildIndex), canvasHeight_(canvasHeight), serial_(serial) {}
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
    // Moves every object to its place on a canvas of this height.
    void SetCanvasHeight(float height);
    float CanvasHeight() const { return canvasHeight_; }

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
    bool IsReachableByKey(const ObjectNode& node) const;

    int buildIndex_;
    float canvasHeight_;
    std::uint64_t serial_;
    std::string language_ = "en";
    std::uint64_t changes_ = 0;
    std::vector<std::unique_ptr<ObjectNode>> objects_;
    std::vector<ObjectNode*> order_;
    std::map<std::string, ObjectNode*, std::less<>> byName_;
    std::map<platform::Key, std::vector<std::string>> keyBindings_;
    std::vector<std::unique_ptr<platform::Controller>> controllers_;
    // Held by pointer: a routine may start another routine while it runs.
    std::vector<std::unique_ptr<WaitingRoutine>> routines_;
};

} // namespace hangman::engine
