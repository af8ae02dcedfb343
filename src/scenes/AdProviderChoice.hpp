#pragma once

#include "houseads/HouseAdService.hpp"
#include "scenes/AdProvider.hpp"

#include <memory>

namespace hangman::scenes {

// The ad provider the game plays with, for the window, the headless run and the page alike.
std::unique_ptr<OwnedAdProvider> MakeAdProvider(const houseads::Settings& settings);

} // namespace hangman::scenes
