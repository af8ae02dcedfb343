// SPDX-License-Identifier: MIT
#include "session/SceneRegistry.hpp"

namespace hangman::session {

// Holds the game's scene registry and derives from it the rounds an ad provider sees and the table
// the engine loads. The registry is built on the first call and shared from then on.
const scenes::SceneRegistry& GameSceneRegistry() {
    static const scenes::SceneRegistry registry = SceneRegistryOf(content::GameLanguages{});
    return registry;
}

std::vector<adprovider::GameRound> GameRoundsOf(const scenes::SceneRegistry& scenes) {
    std::vector<adprovider::GameRound> rounds;
    for (const scenes::SceneRow& row : scenes) {
        if (row.round) {
            rounds.push_back({row.index, row.language, *row.round});
        }
    }
    return rounds;
}

// The last row has the highest index because rows are numbered as they are appended.
int LastGameScene() { return GameSceneRegistry().back().index; }

engine::SceneTable SceneTableOf(const scenes::SceneServices& services) {
    engine::SceneTable table;
    for (const scenes::SceneRow& row : services.scenes) {
        // The builder is copied from the row, but the services are captured by reference and read
        // when the scene is built.
        table.emplace(row.index, [&services, build = row.build](engine::SceneBuilder& builder) {
            build(builder, services);
        });
    }
    return table;
}

} // namespace hangman::session
