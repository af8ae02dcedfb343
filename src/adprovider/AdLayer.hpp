// SPDX-License-Identifier: MIT
#pragma once

#include "engine/SceneBuilder.hpp"
#include "houseads/HouseAdService.hpp"

namespace hangman::adprovider {

// The layer the house ads are shown on, above every scene: the banner and the full-screen ad.
void BuildAdLayer(engine::SceneBuilder& builder, houseads::HouseAdService& ads);

} // namespace hangman::adprovider
