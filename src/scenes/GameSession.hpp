#pragma once

#include "engine/Engine.hpp"
#include "houseads/HouseAdService.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// One run of the game: the engine with the game's scenes, and the built-in ad service with its layer.
class GameSession {
public:
    GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                houseads::Settings ads);

    engine::Engine& Engine() { return engine_; }
    houseads::HouseAdService& Ads() { return ads_; }

private:
    // Declared so that the engine, and with it every handler connected to an ad, goes first.
    houseads::HouseAdService ads_;
    SceneServices services_;
    engine::Engine engine_;
};

// The ad-unit identifiers this build was configured with.
platform::AdUnits BuildAdUnits();

} // namespace hangman::scenes
