#include "session/SceneRegistry.hpp"

namespace hangman::session {

const scenes::SceneRegistry& GameSceneRegistry() {
    static const scenes::SceneRegistry registry = SceneRegistryOf(content::GameLanguages{});
    return registry;
}

adprovider::RoundScene RoundSceneOf(const scenes::SceneRegistry& scenes) {
    return [&scenes](std::string_view language, content::RoundKind round) -> std::optional<int> {
        for (const scenes::SceneRow& row : scenes) {
            if (row.language->name == language && row.round == round) {
                return row.index;
            }
        }
        return std::nullopt;
    };
}

int LastGameScene() { return GameSceneRegistry().back().index; }

engine::SceneTable SceneTableOf(const scenes::SceneServices& services) {
    engine::SceneTable table;
    for (const scenes::SceneRow& row : services.scenes) {
        table.emplace(row.index, [&services, build = row.build](engine::SceneBuilder& builder) {
            build(builder, services);
        });
    }
    return table;
}

} // namespace hangman::session
