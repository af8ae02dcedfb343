// SPDX-License-Identifier: MIT
#pragma once

#include "ads/AdManager.hpp"
#include "content/Language.hpp"
#include "platform/Controller.hpp"
#include "platform/Routine.hpp"

#include <cstdint>

namespace hangman::ads {

// How the hint button tells the player what their request is doing: loading, no ad to be had, or an
// ad closed before its end. Once a hint is earned it can be shown again, without another ad, until the
// round ends. It asks the scene's AdManager for the ads and leaves the AdManager's work as it is.
class HintFlow final : public platform::Controller {
public:
    HintFlow(platform::SceneHost& host, const content::BoardTexts& texts) : Controller(host), texts_(texts) {}

    AdManager* adManager = nullptr;
    platform::TextLabel* hintCaption = nullptr; // the hint button's caption
    platform::SceneObject* hintLabel = nullptr;
    // The button that hides the hint again: it takes the focus once the hint is earned, and reads it.
    platform::SceneObject* hideHintButton = nullptr;
    platform::SceneObject* showHintButton = nullptr;
    // What a screen reader is told of the request; null, nothing.
    const content::AccessibleTexts* speech = nullptr;

    // The hint button: a rewarded ad, unless one is loading already. A request that has not loaded
    // when the player hears that no ad came is kept: a tap then waits for it again, and only a tap
    // kKeepRequestSeconds after it asks anew (a load that does not fill reports nothing).
    void RequestHint();
    // Shows the hint earned in this round again.
    void ShowHint();
    // A new round: its hint must be earned again.
    void NewRound();

    // How long a request may take before the player hears that no ad is to be had.
    static constexpr double kNoAdSeconds = 4.0;
    static constexpr double kKeepRequestSeconds = 30.0;

private:
    enum class State { Ready, Loading, NoAd, ClosedEarly };

    void Start() override;
    void Update() override;
    void Progress(AdManager::RewardedProgress progress);
    void Enter(State state);
    void Say(platform::TextView message);
    // The hint button's caption, and what a screen reader calls it where its caption holds a symbol.
    void Caption(platform::TextView caption, platform::TextView spoken);
    platform::Routine GiveUpOn(std::uint64_t wait);
    platform::Routine Forget(std::uint64_t request);

    const content::BoardTexts& texts_;
    State state_ = State::Ready;
    std::uint64_t requests_ = 0;
    std::uint64_t waits_ = 0;
    // A request made and not loaded yet, still worth waiting for.
    bool pending_ = false;
    bool earnedSinceRequest_ = false;
    bool earned_ = false;
    platform::Subscription progress_;
};

} // namespace hangman::ads
