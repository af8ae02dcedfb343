// SPDX-License-Identifier: MIT
#include "ads/HintFlow.hpp"

namespace hangman::ads {

void HintFlow::Start() {
    progress_ = adManager->RewardedProgressChanged.Connect(
        [this](AdManager::RewardedProgress progress) { Progress(progress); });
    NewRound();
}

void HintFlow::Enter(State state) {
    state_ = state;
    switch (state) {
    case State::Ready:
        Caption(texts_.hint, speech != nullptr ? speech->hint : platform::TextView{});
        break;
    case State::Loading:
        Caption(texts_.hintLoading, {});
        Say(texts_.hintLoading);
        break;
    case State::NoAd:
        Caption(texts_.hintNoAd, {});
        Say(texts_.hintNoAd);
        break;
    case State::ClosedEarly:
        Caption(texts_.hintClosedEarly, speech != nullptr ? speech->hintClosedEarly : platform::TextView{});
        if (speech != nullptr) {
            Say(speech->closedEarly);
        }
        break;
    }
}

void HintFlow::Caption(platform::TextView caption, platform::TextView spoken) {
    hintCaption->SetText(caption);
    hintCaption->Owner().SetAccessibleName(spoken);
}

void HintFlow::Say(platform::TextView message) {
    // How a request goes is progress: an ad that shows at once says only that it plays.
    if (speech != nullptr) {
        Host().Announce(message, platform::SceneHost::Said::Progress);
    }
}

void HintFlow::RequestHint() {
    if (state_ == State::Loading) {
        return;
    }
    earnedSinceRequest_ = false;
    Enter(State::Loading);
    if (!pending_) {
        pending_ = true;
        adManager->CreateAndLoadRewardedAd();
        Host().StartRoutine(Forget(++requests_));
    }
    Host().StartRoutine(GiveUpOn(++waits_));
}

platform::Routine HintFlow::GiveUpOn(std::uint64_t wait) {
    co_await platform::WaitSeconds{kNoAdSeconds};
    if (state_ == State::Loading && wait == waits_) {
        Enter(State::NoAd);
    }
}

platform::Routine HintFlow::Forget(std::uint64_t request) {
    co_await platform::WaitSeconds{kKeepRequestSeconds};
    if (request == requests_) {
        pending_ = false;
    }
}

void HintFlow::Progress(AdManager::RewardedProgress progress) {
    switch (progress) {
    case AdManager::RewardedProgress::Loaded:
        pending_ = false;
        Enter(State::Ready);
        break;
    case AdManager::RewardedProgress::Earned:
        earnedSinceRequest_ = true;
        earned_ = true;
        Enter(State::Ready);
        break;
    case AdManager::RewardedProgress::Closed:
        if (!earnedSinceRequest_) {
            Enter(State::ClosedEarly);
        } else if (hintLabel->IsActive()) {
            // The hint button that opened the ad is gone: the hint takes its place, read with the button
            // that hides it.
            Host().Focus(hideHintButton != nullptr ? *hideHintButton : *hintLabel);
        }
        break;
    }
}

void HintFlow::ShowHint() {
    if (earned_) {
        hintLabel->SetActive(true);
        showHintButton->SetActive(false);
    }
}

void HintFlow::NewRound() {
    earned_ = false;
    earnedSinceRequest_ = false;
    ++waits_; // the last round's wait no longer counts
    Enter(State::Ready);
    showHintButton->SetActive(false);
}

void HintFlow::Update() { showHintButton->SetActive(earned_ && !hintLabel->IsActive()); }

} // namespace hangman::ads
