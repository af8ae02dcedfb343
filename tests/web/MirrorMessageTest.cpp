// SPDX-License-Identifier: MIT
#include "web/MirrorMessage.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace hangman::web {
namespace {

using nlohmann::json;
using platform::Role;

view::AccessibleNode Node(const std::string& key, Role role, std::string name) {
    view::AccessibleNode node;
    node.key = key;
    node.object = key;
    node.role = role;
    node.name = std::move(name);
    node.visible = true;
    node.rect = {10, 20, 30, 40};
    return node;
}

view::AccessibleDescription Menu() {
    view::AccessibleDescription description{
        .scene = 3, .language = "en", .focus = "Title", .announcementCount = 2, .announcement = "Ready"};
    description.nodes = {Node("Title", Role::Heading, "Hangman"), Node("English", Role::Button, "English"),
                         Node("Panel", Role::Group, "English words"),
                         Node("Letters", Role::Button, "Letters")};
    description.nodes[1].expanded = false;
    description.nodes[3].parent = "Panel";
    description.nodes[3].visible = false;
    return description;
}

std::vector<std::string> Keys(const json& message) {
    std::vector<std::string> keys;
    for (const json& node : message["nodes"]) {
        keys.push_back(node["key"]);
    }
    return keys;
}

TEST(MirrorMessageTest, TheFirstMessageMakesEveryNodeInReadingOrder) {
    const Placement placement{.left = 5, .top = 6, .scale = 1.5};
    const json message = json::parse(MirrorMessage(nullptr, Menu(), &placement));
    EXPECT_TRUE(message["fresh"]);
    EXPECT_EQ(message["scene"], 3);
    EXPECT_EQ(message["language"], "en");
    EXPECT_EQ(Keys(message), (std::vector<std::string>{"Title", "English", "Panel", "Letters"}));
    EXPECT_EQ(message["focus"], "Title");
    EXPECT_EQ(message["announcement"], (json{{"count", 2}, {"text", "Ready"}}));
    EXPECT_EQ(message["placement"], (json{{"left", 5.0}, {"top", 6.0}, {"scale", 1.5}}));

    const json& english = message["nodes"][1];
    EXPECT_EQ(english["role"], "button");
    EXPECT_EQ(english["expanded"], false);
    EXPECT_TRUE(english["pressed"].is_null()) << "a button that is no switch has no pressed state";
    EXPECT_EQ(english["rect"], (json{10.0, 20.0, 30.0, 40.0}));
    const json& letters = message["nodes"][3];
    EXPECT_EQ(letters["parent"], "Panel");
    EXPECT_EQ(letters["visible"], false);
}

TEST(MirrorMessageTest, TheSameSceneSendsOnlyWhatChanged) {
    const view::AccessibleDescription before = Menu();
    view::AccessibleDescription now = Menu();
    now.nodes[1].expanded = true;
    now.nodes[3].visible = true;
    now.focus = "Letters";
    const json message = json::parse(MirrorMessage(&before, now, nullptr));
    EXPECT_FALSE(message["fresh"]);
    EXPECT_EQ(Keys(message), (std::vector<std::string>{"English", "Letters"}));
    EXPECT_EQ(message["focus"], "Letters");
    EXPECT_FALSE(message.contains("placement")) << "the page keeps its placement";

    const json unchanged = json::parse(MirrorMessage(&before, before, nullptr));
    EXPECT_TRUE(unchanged["nodes"].empty());
}

TEST(MirrorMessageTest, AnotherSceneReplacesEveryNode) {
    const view::AccessibleDescription before = Menu();
    view::AccessibleDescription now = Menu();
    now.scene = 4;
    const json message = json::parse(MirrorMessage(&before, now, nullptr));
    EXPECT_TRUE(message["fresh"]);
    EXPECT_EQ(Keys(message).size(), now.nodes.size());
}

TEST(MirrorMessageTest, EveryRoleHasTheNameThePageKnows) {
    const std::vector<std::pair<Role, std::string>> cases{
        {Role::Button, "button"}, {Role::Heading, "heading"}, {Role::Text, "text"},
        {Role::Group, "group"},   {Role::Dialog, "dialog"},   {Role::Status, "status"}};
    for (const auto& [role, name] : cases) {
        view::AccessibleDescription description = Menu();
        description.nodes = {Node("A", role, "a")};
        EXPECT_EQ(json::parse(MirrorMessage(nullptr, description, nullptr))["nodes"][0]["role"], name);
    }
}

TEST(MirrorMessageTest, NamesKeepTheirLettersAndABadByteDoesNotStopTheMessage) {
    view::AccessibleDescription description = Menu();
    description.nodes = {Node("Key_o", Role::Button, "nagy \xc5\x90, \"found\"\n"), Node("Bad", Role::Text,
                                                                                         "a\xff"
                                                                                         "b")};
    description.nodes[0].language = "hu";
    const json message = json::parse(MirrorMessage(nullptr, description, nullptr));
    EXPECT_EQ(message["nodes"][0]["name"], "nagy \xc5\x90, \"found\"\n");
    EXPECT_EQ(message["nodes"][0]["language"], "hu");
    EXPECT_EQ(message["nodes"][1]["name"], "a\xef\xbf\xbd"
                                           "b");
}

// The page's mirror was written for messages as nlohmann's dump() writes them: the same bytes, whatever
// the numbers and the names hold.
TEST(MirrorMessageTest, TheMessageIsWrittenAsTheJsonLibraryWritesIt) {
    using ordered = nlohmann::ordered_json;
    view::AccessibleDescription description = Menu();
    description.nodes[0].rect = {0.1F, -0.0F, 1e-7F, 123456.789F};
    description.nodes[1].pressed = true;
    description.nodes[2].name = "tab\there, \x01 and \xc3\x28 bad";
    description.nodes[2].disabled = true;
    description.nodes[3].inert = true;
    const Placement placement{.left = 0.3, .top = -12.5, .scale = 1.0 / 3};

    const auto optional = [](const std::optional<bool>& value) {
        return value ? ordered(*value) : ordered(nullptr);
    };
    const std::vector<std::string> roles{"heading", "button", "group", "button"};
    ordered nodes = ordered::array();
    for (std::size_t i = 0; i < description.nodes.size(); ++i) {
        const view::AccessibleNode& node = description.nodes[i];
        nodes.push_back({{"key", node.key},
                         {"object", node.object},
                         {"parent", node.parent},
                         {"role", roles[i]},
                         {"name", node.name},
                         {"language", node.language},
                         {"pressed", optional(node.pressed)},
                         {"expanded", optional(node.expanded)},
                         {"visible", node.visible},
                         {"disabled", node.disabled},
                         {"inert", node.inert},
                         {"rect", {node.rect.x, node.rect.y, node.rect.w, node.rect.h}}});
    }
    ordered expected = {
        {"scene", description.scene},
        {"fresh", true},
        {"language", description.language},
        {"nodes", nodes},
        {"focus", description.focus},
        {"focusVisible", description.focusVisible},
        {"announcement", {{"count", description.announcementCount}, {"text", description.announcement}}}};
    expected["placement"] = {{"left", placement.left}, {"top", placement.top}, {"scale", placement.scale}};
    EXPECT_EQ(MirrorMessage(nullptr, description, &placement),
              expected.dump(-1, ' ', false, ordered::error_handler_t::replace));
}

} // namespace
} // namespace hangman::web
