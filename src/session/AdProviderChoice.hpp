// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"
#include "houseads/HouseAdService.hpp"

#include <memory>

namespace hangman::session {

// The ad provider the game plays with, for the window, the headless run and the page alike.
std::unique_ptr<adprovider::OwnedAdProvider> MakeAdProvider(const houseads::Settings& settings);

} // namespace hangman::session
