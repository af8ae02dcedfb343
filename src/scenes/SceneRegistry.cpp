#include "scenes/SceneRegistry.hpp"

namespace hangman::scenes {

const SceneRegistry& GameSceneRegistry() {
    static const SceneRegistry registry = SceneRegistryOf(content::GameLanguages{});
    return registry;
}

int LastGameScene() { return GameSceneRegistry().back().index; }

engine::SceneTable SceneTableOf(const SceneServices& services) {
    engine::SceneTable table;
    for (const SceneRow& row : services.scenes) {
        table.emplace(row.index, [&services, build = row.build](engine::SceneBuilder& builder) {
            build(builder, services);
        });
    }
    return table;
}

} // namespace hangman::scenes
