// SPDX-License-Identifier: MIT
#include "view/DrawListDiff.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hangman::view {
namespace {

DrawCommand Text(const std::string& text) {
    TextCommand command;
    command.utf8 = text;
    return command;
}
DrawCommand Box(float x) {
    BoxCommand command;
    command.rect = {x, 0, 10, 10};
    return command;
}

DrawList List(std::vector<DrawCommand> commands) {
    return {.width = 100, .height = 100, .clear = {}, .commands = std::move(commands)};
}

struct Case {
    std::string what;
    DrawList before;
    DrawList after;
    std::vector<std::optional<std::size_t>> keptFrom;
    std::vector<std::size_t> removed;
};

TEST(DrawListDiff, KeepsOnlyEqualCommandsInTheirOrder) {
    const std::vector<Case> cases = {
        {"the same", List({Box(0), Text("a")}), List({Box(0), Text("a")}), {0, 1}, {}},
        {"one label's text",
         List({Box(0), Text("a"), Box(5)}),
         List({Box(0), Text("b"), Box(5)}),
         {0, std::nullopt, 2},
         {1}},
        {"two far apart",
         List({Text("a"), Box(0), Text("b")}),
         List({Text("c"), Box(0), Text("d")}),
         {std::nullopt, 1, std::nullopt},
         {0, 2}},
        {"one added", List({Box(0), Box(5)}), List({Box(0), Text("new"), Box(5)}), {0, std::nullopt, 1}, {}},
        {"one gone", List({Box(0), Text("old"), Box(5)}), List({Box(0), Box(5)}), {0, 2}, {1}},
        // Kept in another order, the one drawn over the other would change.
        {"two swapped", List({Box(0), Box(5)}), List({Box(5), Box(0)}), {std::nullopt, std::nullopt}, {0, 1}},
        {"from nothing", List({}), List({Box(0)}), {std::nullopt}, {}},
        {"to nothing", List({Box(0)}), List({}), {}, {0}},
    };
    for (const Case& c : cases) {
        const DrawListDiff diff = Diff(c.before, c.after);
        EXPECT_FALSE(diff.whole) << c.what;
        EXPECT_EQ(diff.keptFrom, c.keptFrom) << c.what;
        EXPECT_EQ(diff.removed, c.removed) << c.what;
    }
}

TEST(DrawListDiff, AnotherSizeOrClearColourChangesEverything) {
    const DrawList before = List({Box(0)});
    DrawList wider = before;
    wider.width = 120;
    DrawList darker = before;
    darker.clear = {10, 10, 10, 255};
    EXPECT_TRUE(Diff(before, wider).whole);
    EXPECT_TRUE(Diff(before, darker).whole);
}

} // namespace
} // namespace hangman::view
