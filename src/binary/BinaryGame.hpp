#pragma once

#include "binary/BinaryRound.hpp"
#include "content/EnglishBanks.hpp"
#include "platform/Controller.hpp"
#include "rounds/RoundRewardedAd.hpp"

namespace hangman::binary {

// The English binary round.
class BinaryGame final : public platform::Controller {
public:
    BinaryGame(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units);

    BinaryRound& Round() { return round_; }
    rounds::RoundBoard& Board() { return round_.board; }

    void alphabetFunction(const platform::Text& alphabet) { round_.alphabetFunction(alphabet); }
    void DeleteDigit() { round_.DeleteDigit(); }
    void GetAnswer() { round_.GetAnswer(); }
    void ReStartGame() { round_.ReStartGame(); }
    void Description() { round_.board.Description(); }
    void CreateAndLoadRewardedAd() { rewardedAd_.CreateAndLoadRewardedAd(); }

    std::optional<platform::StateSection> Snapshot() const override { return round_.Snapshot(); }

private:
    void Awake() override;
    void Start() override { round_.Start(); }
    void Update() override { round_.Update(); }

    content::BinaryWordBank wordBank;
    content::BinaryDescription descriptionBank;
    BinaryRound round_;
    rounds::RoundRewardedAd rewardedAd_;
};

} // namespace hangman::binary
