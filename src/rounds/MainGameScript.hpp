#pragma once

#include "content/EnglishBanks.hpp"
#include "platform/Controller.hpp"
#include "rounds/LetterRound.hpp"
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::rounds {

// The English letter round.
class MainGameScript final : public platform::Controller {
public:
    MainGameScript(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units);

    RoundBoard& Board() { return round_.board; }

    void GetAnswer() { round_.GetAnswer(); }
    void ReStartGame() { round_.ReStartGame(); }
    void Description() { round_.board.Description(); }
    void CreateAndLoadRewardedAd() { rewardedAd_.CreateAndLoadRewardedAd(); }

    std::optional<platform::StateSection> Snapshot() const override { return round_.board.Snapshot(); }

private:
    void Awake() override;
    void Start() override { round_.Start(); }
    void Update() override { round_.Update(); }

    content::WordBank wordBank;
    content::DescriptionBank descriptionBank;
    LetterRound round_;
    rounds::RoundRewardedAd rewardedAd_;
};

} // namespace hangman::rounds
