// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"
#include "engine/Engine.hpp"
#include "platform/Event.hpp"
#include "save/Keeper.hpp"
#include "session/SceneRegistry.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace hangman::session {

// One run of the game: the engine with the game's scenes, and an ad provider with its hooks. The
// provider's service must outlive the session.
class GameSession {
public:
    struct Options {
        // Whether the menu offers to end the program: a web page cannot close itself.
        bool quitButton = true;
        // The scenes to play; a test may add a language of its own.
        scenes::SceneRegistry scenes = GameSceneRegistry();
        // Where the player's settings and statistics are kept; without one they last for this run.
        std::unique_ptr<save::Storage> storage{};
        // Says once what went wrong with the storage; by default a warning of the log.
        save::Keeper::Notice notice{};
    };

    GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                adprovider::AdProvider ads)
        : GameSession(clock, random, std::move(log), std::move(ads), Options{}) {}
    GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                adprovider::AdProvider ads, Options options);

    engine::Engine& Engine() { return engine_; }
    const scenes::SceneRegistry& Scenes() const { return scenes_; }
    save::Keeper& Keeper() { return keeper_; }
    // Hears the player's choice of motion each time it changes, so that the front end applies it at once.
    void OnMotionChanged(std::function<void(save::Motion)> changed) { motionChanged_ = std::move(changed); }

private:
    scenes::SceneRegistry scenes_;
    std::vector<adprovider::GameRound> rounds_;
    save::Keeper keeper_;
    bool menuShown_ = false;
    std::function<void(save::Motion)> motionChanged_;
    scenes::SceneServices services_;
    engine::Engine engine_;
    // The provider's hooks, connected to the engine; they go first, before the engine.
    std::vector<platform::Subscription> hooks_;
};

// The ad-unit identifiers this build was configured with.
platform::AdUnits BuildAdUnits();

} // namespace hangman::session
