// SPDX-License-Identifier: MIT
#include "layout/Widgets.hpp"
#include "support/GameFixture.hpp"

namespace hangman::testing {
namespace {

class Widgets : public GameFixture {};

// Placing takes the strings of a list it is handed whole, but never of a list its caller keeps.
TEST_F(Widgets, AListTheCallerKeepsIsPlacedFromACopy) {
    engine::Scene scene(0);
    engine::SceneBuilder builder(scene, engine);
    const std::vector<layout::Widget> kept{{.kind = layout::Widget::Kind::Button,
                                            .name = "AButtonWithALongName",
                                            .text = u"A caption longer than any short string",
                                            .accessibleName = u"A name longer than any short string"}};
    std::vector<layout::Widget> mine = kept;
    layout::Place(builder, mine);
    EXPECT_EQ(mine[0].name, kept[0].name);
    EXPECT_EQ(mine[0].text, kept[0].text);
    EXPECT_EQ(mine[0].accessibleName, kept[0].accessibleName);

    layout::Place(builder, {{.kind = layout::Widget::Kind::Text, .name = "ALabel", .text = u"Its text"}});
    const engine::ObjectNode* button = scene.FindObject("AButtonWithALongName");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->LabelPartOrNull()->GetText(), kept[0].text);
    EXPECT_EQ(button->Access().name, kept[0].accessibleName);
    ASSERT_NE(scene.FindObject("ALabel"), nullptr);
    EXPECT_EQ(scene.FindObject("ALabel")->LabelPartOrNull()->GetText(), u"Its text");
}

} // namespace
} // namespace hangman::testing
