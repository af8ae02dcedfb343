#pragma once

#include "content/HungarianBanks.hpp"
#include "platform/Controller.hpp"
#include "rounds/LetterRound.hpp"
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::rounds {

// The Hungarian letter round: the English one with its own banks and messages, and gameAnswer.
class MainGameHuScript final : public platform::Controller {
public:
    MainGameHuScript(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units);

    RoundBoard& Board() { return round_.board; }
    platform::SceneObject* gameAnswer = nullptr;

    void GetAnswer() { round_.GetAnswer(); }
    void ReStartGame() { round_.ReStartGame(); }
    void Description() { round_.board.Description(); }
    void CreateAndLoadRewardedAd() { rewardedAd_.CreateAndLoadRewardedAd(); }

    std::optional<platform::StateSection> Snapshot() const override { return round_.board.Snapshot(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override { round_.Update(); }

    content::WordBankHu wordBankHu;
    content::DescriptionBankHu descriptionBankHu;
    LetterRound round_;
    rounds::RoundRewardedAd rewardedAd_;
};

} // namespace hangman::rounds
