#include "web/MirrorMessage.hpp"

#include <nlohmann/json.hpp>

namespace hangman::web {

namespace {

// The same kind of document as the state dump's, so that the module holds one JSON library, not two.
using json = nlohmann::ordered_json;

const char* RoleName(platform::Role role) {
    switch (role) {
    case platform::Role::Button:
        return "button";
    case platform::Role::Heading:
        return "heading";
    case platform::Role::Text:
        return "text";
    case platform::Role::Group:
        return "group";
    case platform::Role::Dialog:
        return "dialog";
    case platform::Role::Status:
        return "status";
    case platform::Role::None:
        break;
    }
    return "none";
}

json Optional(const std::optional<bool>& value) { return value ? json(*value) : json(nullptr); }

json NodeJson(const view::AccessibleNode& node) {
    return {{"key", node.key},
            {"object", node.object},
            {"parent", node.parent},
            {"role", RoleName(node.role)},
            {"name", node.name},
            {"language", node.language},
            {"pressed", Optional(node.pressed)},
            {"expanded", Optional(node.expanded)},
            {"visible", node.visible},
            {"disabled", node.disabled},
            {"inert", node.inert},
            {"rect", {node.rect.x, node.rect.y, node.rect.w, node.rect.h}}};
}

} // namespace

std::string MirrorMessage(const view::AccessibleDescription* before, const view::AccessibleDescription& now,
                          const Placement* placement) {
    const bool fresh = before == nullptr || before->scene != now.scene;
    json nodes = json::array();
    if (fresh) {
        for (const view::AccessibleNode& node : now.nodes) {
            nodes.push_back(NodeJson(node));
        }
    } else {
        for (const view::AccessibleNode* node : view::ChangedNodes(*before, now)) {
            nodes.push_back(NodeJson(*node));
        }
    }
    json message = {{"scene", now.scene},
                    {"fresh", fresh},
                    {"language", now.language},
                    {"nodes", std::move(nodes)},
                    {"focus", now.focus},
                    {"focusVisible", now.focusVisible},
                    {"announcement", {{"count", now.announcementCount}, {"text", now.announcement}}}};
    if (placement != nullptr) {
        message["placement"] = {
            {"left", placement->left}, {"top", placement->top}, {"scale", placement->scale}};
    }
    // Names come from the game's own texts; a bad byte must not stop the page.
    return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace hangman::web
