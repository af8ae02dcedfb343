// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"

#include <memory>

namespace hangman::session {

// The settings of the ad provider the game plays with, at their defaults: the command line and the
// page's address take each of them by its name.
adprovider::AdSettings AdProviderSettings();

// The ad provider the game plays with, for the window, the headless run and the page alike.
std::unique_ptr<adprovider::OwnedAdProvider> MakeAdProvider(const adprovider::AdSettings& settings);

} // namespace hangman::session
