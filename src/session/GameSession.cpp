// SPDX-License-Identifier: MIT
#include "session/GameSession.hpp"

#include "scenes/PlayerRecord.hpp"
#include "scenes/SoundButton.hpp"

namespace hangman::session {

platform::AdUnits BuildAdUnits() { return {HANGMAN_BANNER_AD_UNIT, HANGMAN_REWARDED_AD_UNIT}; }

namespace {

save::Keeper::Notice NoticeOr(save::Keeper::Notice notice, const engine::LogSink& log) {
    if (notice) {
        return notice;
    }
    return [log](const std::string& line) {
        if (log) {
            log(engine::LogLevel::Warning, line);
        }
    };
}

} // namespace

GameSession::GameSession(engine::Clock& clock, engine::RandomSource& random, engine::LogSink log,
                         adprovider::AdProvider ads, Options options)
    : scenes_(std::move(options.scenes)), rounds_(GameRoundsOf(scenes_)),
      keeper_(std::move(options.storage), scenes::CatalogueOf(scenes_),
              NoticeOr(std::move(options.notice), log)),
      services_{.ads = ads.service,
                .adUnits = BuildAdUnits(),
                .quit =
                    options.quitButton ? std::function<void()>([this] { engine_.RequestQuit(); }) : nullptr,
                .scenes = scenes_,
                .keeper = keeper_,
                .setMotion =
                    [this](save::Motion motion) {
                        keeper_.SetReducedMotion(motion);
                        if (motionChanged_) {
                            motionChanged_(motion);
                        }
                    },
                .startLanguage = [this]() -> std::optional<std::string> {
                    if (std::exchange(menuShown_, true)) {
                        return std::nullopt;
                    }
                    return keeper_.Current().settings.language;
                }},
      engine_(SceneTableOf(services_), clock, random, std::move(log)) {
    engine_.SetSoundOn(keeper_.Current().settings.sound);
    if (ads.layer) {
        engine_.BuildOverlay(ads.layer);
    }
    engine_.BuildOverlay([this](engine::SceneBuilder& builder) {
        scenes::AddSoundButton(builder, engine_, [this](bool on) { keeper_.SetSound(on); });
    });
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
    hooks_.push_back(engine_.AddStateProvider([this] { return scenes::SettingsSection(keeper_.Current()); }));
    hooks_.push_back(engine_.AddStateProvider(
        [this] { return scenes::StatsSection(keeper_.Current(), keeper_.Known()); }));
    if (ads.language) {
        hooks_.push_back(engine_.OnSceneStarted([this, language = std::move(ads.language)](int buildIndex) {
            language(*scenes_.at(static_cast<std::size_t>(buildIndex)).language, rounds_);
        }));
    }
}

} // namespace hangman::session
