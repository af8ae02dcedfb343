// SPDX-License-Identifier: MIT
#pragma once

#include "binary/BinaryGame.hpp"
#include "content/Languages.hpp"
#include "engine/SceneBuilder.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// Adds the scene's round controller, whose type knows the language's banks.
using AddBinaryGame = binary::AnyBinaryGame& (*)(engine::SceneBuilder& builder,
                                                 const SceneServices& services);

void BuildBinaryRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::Language& language, AddBinaryGame addRound);

template <content::LanguageOf kLanguage>
void BuildBinaryRoundOf(engine::SceneBuilder& builder, const SceneServices& services) {
    BuildBinaryRound(builder, services, kLanguage(),
                     [](engine::SceneBuilder& scene, const SceneServices& with) -> binary::AnyBinaryGame& {
                         return scene.AddController<rounds::InLanguage<kLanguage, binary::AnyBinaryGame>>(
                             with.ads, with.adUnits);
                     });
}

} // namespace hangman::scenes
