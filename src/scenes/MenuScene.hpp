#pragma once

#include "engine/SceneBuilder.hpp"
#include "platform/AdService.hpp"

#include <functional>

namespace hangman::scenes {

void BuildMenu(engine::SceneBuilder& builder, platform::AdService& ads, const platform::AdUnits& units,
               const std::function<void()>& quit);

} // namespace hangman::scenes
