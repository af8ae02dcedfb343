#include "scenes/GameSession.hpp"

#include "scenes/AdLayer.hpp"
#include "scenes/SceneTable.hpp"

namespace hangman::scenes {

platform::AdUnits BuildAdUnits() { return {HANGMAN_BANNER_AD_UNIT, HANGMAN_REWARDED_AD_UNIT}; }

GameSession::GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                         houseads::Settings ads)
    : ads_(ads), services_{ads_, BuildAdUnits(), [this] { engine_.RequestQuit(); }},
      engine_(GameScenes(services_), clock, random, std::move(log)) {
    engine_.BuildOverlay([this](engine::SceneBuilder& builder) { BuildAdLayer(builder, ads_); });
    engine_.AddFrameCallback([this](double now) { ads_.Tick(now); });
    engine_.AddStateProvider([this] { return ads_.Snapshot(); });
    engine_.AddBusyCheck([this] { return ads_.Busy(); });
}

} // namespace hangman::scenes
