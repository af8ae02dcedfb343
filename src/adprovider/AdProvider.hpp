// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "engine/SceneBuilder.hpp"
#include "platform/AdService.hpp"
#include "platform/StateSection.hpp"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace hangman::adprovider {

// A number an ad provider is set with, from the command line (--NAME) and from the page's address
// (NAME=): its name, what it is (a line of the program's help), how the page names a value of it, its
// range, and its value, the provider's default until it is set.
struct AdSetting {
    std::string name;
    std::string help;
    std::string kind; // "a number of seconds"
    double min;
    double max;
    double value;
};
using AdSettings = std::vector<AdSetting>;

// A round of the game, as an ad may lead to it: its build index, its language and its kind.
struct GameRound {
    int scene;
    const content::Language* language;
    content::RoundKind kind;
};

// An ad provider as the session takes it: the service the game calls, and the hooks a provider may
// offer besides. Every hook is optional; the session connects each one it is given to the engine for
// as long as the session lives.
struct AdProvider {
    platform::AdService& service;
    // Every frame, first thing, with the engine's time: a provider that runs on the game's clock.
    std::function<void(double now)> tick{};
    // True while the provider has timed work to do, so that a window must not sleep.
    std::function<bool()> busy{};
    // The provider's section of a state dump.
    std::function<platform::StateSection()> snapshot{};
    // Fills the layer above every scene that the provider shows its ads on.
    std::function<void(engine::SceneBuilder&)> layer{};
    // The language the ads speak as each scene starts (in the menu, the player's), with every round of
    // the game and the scene's build index.
    std::function<void(const content::Language&, std::span<const GameRound>, int scene)> language{};
};

// A provider with the service it owns, as session::MakeAdProvider makes it. Must outlive the session it is
// given to.
class OwnedAdProvider {
public:
    virtual ~OwnedAdProvider() = default;
    virtual AdProvider Provider() = 0;
};

} // namespace hangman::adprovider
