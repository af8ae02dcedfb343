#include "scenes/GameSession.hpp"

#include "scenes/SoundButton.hpp"

namespace hangman::scenes {

platform::AdUnits BuildAdUnits() { return {HANGMAN_BANNER_AD_UNIT, HANGMAN_REWARDED_AD_UNIT}; }

GameSession::GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                         AdProvider ads, Options options)
    : scenes_(std::move(options.scenes)), services_{ads.service, BuildAdUnits(),
                                                    options.quitButton ? std::function<void()>([this] {
                                                        engine_.RequestQuit();
                                                    })
                                                                       : nullptr,
                                                    scenes_},
      engine_(SceneTableOf(services_), clock, random, std::move(log)) {
    if (ads.layer) {
        engine_.BuildOverlay(ads.layer);
    }
    engine_.BuildOverlay([this](engine::SceneBuilder& builder) { AddSoundButton(builder, engine_); });
    // Each scene speaks its language to a screen reader, and so does the sound button above it.
    hooks_.push_back(engine_.OnSceneStarted([this](int buildIndex) {
        const content::Language& language = *scenes_.at(static_cast<std::size_t>(buildIndex)).language;
        engine_.Current().SetLanguage(std::string(language.tag));
        if (engine::ObjectNode* sound = engine_.Overlay().FindObject(engine::kSoundButton)) {
            sound->SetAccessibleName(language.access.sound);
        }
    }));
    if (ads.tick) {
        hooks_.push_back(engine_.OnFrameStart(std::move(ads.tick)));
    }
    if (ads.busy) {
        hooks_.push_back(engine_.AddBusyCheck(std::move(ads.busy)));
    }
    if (ads.snapshot) {
        hooks_.push_back(engine_.AddStateProvider(std::move(ads.snapshot)));
    }
    if (ads.language) {
        hooks_.push_back(engine_.OnSceneStarted([this, language = std::move(ads.language)](int buildIndex) {
            language(*scenes_.at(static_cast<std::size_t>(buildIndex)).language);
        }));
    }
}

} // namespace hangman::scenes
