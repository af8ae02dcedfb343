// SPDX-License-Identifier: MIT
#pragma once

#include "content/Languages.hpp"
#include "engine/SceneBuilder.hpp"
#include "rounds/LetterGame.hpp"
#include "scenes/SceneServices.hpp"

namespace hangman::scenes {

// Adds the scene's round controller, whose type knows the language's banks.
using AddLetterGame = rounds::AnyLetterGame& (*)(engine::SceneBuilder& builder,
                                                 const SceneServices& services);

void BuildLetterRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::Language& language, AddLetterGame addRound);

template <content::LanguageOf kLanguage>
void BuildLetterRoundOf(engine::SceneBuilder& builder, const SceneServices& services) {
    BuildLetterRound(builder, services, kLanguage(),
                     [](engine::SceneBuilder& scene, const SceneServices& with) -> rounds::AnyLetterGame& {
                         return scene.AddController<rounds::InLanguage<kLanguage, rounds::AnyLetterGame>>(
                             with.ads, with.adUnits);
                     });
}

} // namespace hangman::scenes
