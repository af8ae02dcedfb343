#pragma once

#include "platform/AdService.hpp"

#include <functional>

namespace hangman::scenes {

// What the scenes take from the program that runs them.
struct SceneServices {
    platform::AdService& ads;
    platform::AdUnits adUnits;
    std::function<void()> quit;
};

} // namespace hangman::scenes
