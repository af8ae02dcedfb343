// SPDX-License-Identifier: MIT
#include "session/GameSession.hpp"

#include "scenes/MenuCaptions.hpp"
#include "scenes/PlayerRecord.hpp"
#include "scenes/SoundButton.hpp"

namespace hangman::session {

// Puts one run of the game together: the scenes, the keeper of settings and statistics, the
// services the scenes call, the engine and the ad provider's hooks. The members are built in the
// order the header declares them, and that order matters: the rounds and the keeper's catalogue
// are read from scenes_, and the engine's table from services_. Choices made in a scene come back
// through the lambdas in services_, go to the keeper, and from there reach the front end or the
// ads. Those lambdas and the engine's hooks capture this, so the session must stay where it was
// constructed.
platform::AdUnits BuildAdUnits() { return {HANGMAN_BANNER_AD_UNIT, HANGMAN_REWARDED_AD_UNIT}; }

namespace {

// The fallback keeps its own copy of the log, because the constructor moves the original into the
// engine afterwards. An empty log drops the warning.
save::Keeper::Notice NoticeOr(save::Keeper::Notice notice, const engine::LogSink& log) {
    if (notice) {
        return notice;
    }
    return [log](const save::Notice& said) {
        if (log) {
            log(engine::LogLevel::Warning, said.line);
        }
    };
}

} // namespace

// Searches by key instead of trusting the stored value: with no choice saved, or a key that no
// scene has, the first scene's language is used. The registry must not be empty.
const content::Language& GameSession::PlayersLanguage() const {
    const std::optional<std::string>& chosen = keeper_.Current().settings.language;
    for (const scenes::SceneRow& row : scenes_) {
        if (chosen && content::LanguageKey(*row.language) == *chosen) {
            return *row.language;
        }
    }
    return *scenes_.front().language;
}

// In a round this is the one language on screen. Over the menu, and before the engine has opened a
// scene, it is the tag of each registered language.
std::vector<std::string> GameSession::SceneLanguages() const {
    if (engine_.Opened()) {
        // The build index serves as a position in the registry, so rows must be stored in index
        // order from 0, as SceneRegistryOf numbers them.
        const scenes::SceneRow& row = scenes_.at(static_cast<std::size_t>(engine_.Current().BuildIndex()));
        if (row.round) {
            return {std::string(row.language->tag)};
        }
    }
    std::vector<std::string> tags;
    for (const content::Language* language : scenes::LanguagesOf(scenes_)) {
        tags.emplace_back(language->tag);
    }
    return tags;
}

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
                        // Empty until a front end calls OnMotionChanged, so a change made before
                        // that is only kept.
                        if (motionChanged_) {
                            motionChanged_(motion);
                        }
                    },
                .startLanguage = [this]() -> std::optional<std::string> {
                    // The exchange marks the menu as shown and returns the earlier value, so the
                    // first call of a run gives the saved language and later calls give nothing.
                    if (std::exchange(menuShown_, true)) {
                        return std::nullopt;
                    }
                    return keeper_.Current().settings.language;
                },
                .chooseLanguage =
                    [this](const std::string& key) {
                        // This must come before the call below, since PlayersLanguage reads the
                        // choice back from the keeper.
                        keeper_.SetLanguage(key);
                        if (adLanguage_) {
                            adLanguage_(PlayersLanguage(), rounds_, engine_.Current().BuildIndex());
                        }
                    }},
      engine_(SceneTableOf(services_), clock, random, std::move(log)) {
    // The saved choice is applied before the sound button is built below.
    engine_.SetSoundOn(keeper_.Current().settings.sound);
    if (ads.layer) {
        engine_.BuildOverlay(ads.layer);
    }
    engine_.BuildOverlay([this](engine::SceneBuilder& builder) {
        scenes::AddSoundButton(builder, engine_, [this](bool on) { keeper_.SetSound(on); });
    });
    // Each scene speaks its language to a screen reader, and so does the sound button above it; over
    // the menu, which speaks every language, the button is named in each.
    hooks_.push_back(engine_.OnSceneStarted([this](int buildIndex) {
        const scenes::SceneRow& row = scenes_.at(static_cast<std::size_t>(buildIndex));
        engine_.Current().SetLanguage(std::string(row.language->tag));
        if (engine::ObjectNode* sound = engine_.Overlay().FindObject(engine::kSoundButton)) {
            if (row.round) {
                sound->SetAccessibleName(row.language->access.sound);
            } else {
                sound->SetAccessibleParts(scenes::CaptionsOf(scenes::LanguagesOf(scenes_)).soundParts);
            }
        }
    }));
    // Each hook of the provider is optional, and an empty one is not connected.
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
        // Kept in the session because two events use it: the start of a scene, below, and a new
        // choice of language in the menu.
        adLanguage_ = std::move(ads.language);
        // A round's ads speak its language; the menu's, the language the player chose last.
        hooks_.push_back(engine_.OnSceneStarted([this](int buildIndex) {
            const scenes::SceneRow& row = scenes_.at(static_cast<std::size_t>(buildIndex));
            adLanguage_(row.round ? *row.language : PlayersLanguage(), rounds_, buildIndex);
        }));
    }
}

} // namespace hangman::session
