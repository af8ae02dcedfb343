// SPDX-License-Identifier: MIT
#include "web/MirrorMessage.hpp"

#include "json/Writer.hpp"

namespace hangman::web {

namespace {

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
    case platform::Role::Textbox:
        return "textbox";
    case platform::Role::None:
        break;
    }
    return "none";
}

void Optional(json::Writer& out, const std::optional<bool>& value) {
    if (value) {
        out.Bool(*value);
    } else {
        out.Null();
    }
}

void Parts(json::Writer& out, const std::vector<view::SpokenPart>& parts) {
    out.BeginArray();
    for (const view::SpokenPart& part : parts) {
        out.BeginArray().String(part.text).String(part.language).EndArray();
    }
    out.EndArray();
}

void Node(json::Writer& out, const view::AccessibleNode& node) {
    out.BeginObject();
    out.Key("key").String(node.key);
    out.Key("object").String(node.object);
    out.Key("parent").String(node.parent);
    out.Key("role").String(RoleName(node.role));
    out.Key("name").String(node.name);
    out.Key("language").String(node.language);
    Parts(out.Key("parts"), node.parts);
    Parts(out.Key("description"), node.description);
    out.Key("value").String(node.value);
    Optional(out.Key("pressed"), node.pressed);
    Optional(out.Key("expanded"), node.expanded);
    out.Key("visible").Bool(node.visible);
    out.Key("disabled").Bool(node.disabled);
    out.Key("inert").Bool(node.inert);
    out.Key("rect").BeginArray();
    for (const float value : {node.rect.x, node.rect.y, node.rect.w, node.rect.h}) {
        out.Double(value);
    }
    out.EndArray();
    out.EndObject();
}

} // namespace

std::string MirrorMessage(const view::AccessibleDescription* before, const view::AccessibleDescription& now,
                          const Placement* placement) {
    const bool fresh = before == nullptr || before->scene != now.scene;
    // Names come from the game's own texts; a bad byte becomes U+FFFD rather than stopping the page.
    json::Writer out;
    out.BeginObject();
    out.Key("scene").Unsigned(now.scene);
    out.Key("fresh").Bool(fresh);
    out.Key("language").String(now.language);
    out.Key("nodes").BeginArray();
    if (fresh) {
        for (const view::AccessibleNode& node : now.nodes) {
            Node(out, node);
        }
    } else {
        for (const view::AccessibleNode* node : view::ChangedNodes(*before, now)) {
            Node(out, *node);
        }
    }
    out.EndArray();
    out.Key("focus").String(now.focus);
    out.Key("focusVisible").Bool(now.focusVisible);
    out.Key("announcement").BeginObject();
    out.Key("count").Unsigned(now.announcementCount);
    out.Key("text").String(now.announcement);
    out.EndObject();
    if (placement != nullptr) {
        out.Key("placement").BeginObject();
        out.Key("left").Double(placement->left);
        out.Key("top").Double(placement->top);
        out.Key("scale").Double(placement->scale);
        out.EndObject();
    }
    out.EndObject();
    return out.Take();
}

} // namespace hangman::web
