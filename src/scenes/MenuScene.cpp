#include "scenes/MenuScene.hpp"

#include "ads/AdManager.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MainMenuManager.hpp"
#include "scenes/Widgets.hpp"

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;

struct PanelTexts {
    std::string language; // the name part of the objects: English, Hungarian
    platform::Text caption;
    platform::Text letters;
    platform::Text binary;
    platform::Text back;
};

const PanelTexts kEnglishPanel{"English", u"English words", u"Letters", u"Binary", u"Back"};
const PanelTexts kHungarianPanel{"Hungarian", u"Magyar szavak", u"Betűk", u"Bináris", u"Vissza"};

void AddPanel(std::vector<Widget>& widgets, const PanelTexts& texts, float top) {
    const std::string panel = texts.language + "Panel";
    widgets.push_back({.name = panel, .rect = {20, top, 320, 156}, .style = "panel"});
    widgets.push_back({.kind = Kind::Text,
                       .name = texts.language + "PanelCaption",
                       .parent = panel,
                       .rect = {32, top + 8, 296, 28},
                       .style = "caption",
                       .text = texts.caption});
    widgets.push_back({.kind = Kind::Button,
                       .name = texts.language + "LetterButton",
                       .parent = panel,
                       .rect = {32, top + 40, 144, 52},
                       .style = "primary-button",
                       .text = texts.letters});
    widgets.push_back({.kind = Kind::Button,
                       .name = texts.language + "BinaryButton",
                       .parent = panel,
                       .rect = {184, top + 40, 144, 52},
                       .style = "primary-button",
                       .text = texts.binary});
    widgets.push_back({.kind = Kind::Button,
                       .name = texts.language + "BackButton",
                       .parent = panel,
                       .rect = {32, top + 100, 296, 44},
                       .style = "button",
                       .text = texts.back});
}

std::vector<Widget> MenuWidgets() {
    std::vector<Widget> widgets{
        {.name = "Background",
         .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
         .style = "background"},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = {20, 60, 320, 56},
         .style = "menu-title",
         .text = u"Hangman"},
        {.kind = Kind::Text,
         .name = "SubtitleLabel",
         .rect = {20, 116, 320, 28},
         .style = "caption",
         .text = u"Akasztófa \u00B7 English & Magyar"},
        {.kind = Kind::Button,
         .name = "EnglishButton",
         .rect = {20, 156, 156, 56},
         .style = "button",
         .text = u"English"},
        {.kind = Kind::Button,
         .name = "HungarianButton",
         .rect = {184, 156, 156, 56},
         .style = "button",
         .text = u"Magyar"},
    };
    AddPanel(widgets, kEnglishPanel, 224);
    AddPanel(widgets, kHungarianPanel, 392);
    widgets.push_back({.kind = Kind::Button,
                       .name = "QuitButton",
                       .rect = {20, 568, 320, 52},
                       .style = "button",
                       .text = u"Quit \u00B7 Kilépés"});
    return widgets;
}

} // namespace

void BuildMenu(engine::SceneBuilder& builder, platform::AdService& ads, const platform::AdUnits& units,
               const std::function<void()>& quit) {
    Place(builder, MenuWidgets());
    auto& manager = builder.AddController<menu::MainMenuManager>();
    auto& mainMenu = builder.AddController<menu::MainMenu>();
    builder.AddController<ads::AdManager>(ads, units);

    manager.panel = &builder.Object("EnglishPanel");
    manager.panelHu = &builder.Object("HungarianPanel");
    builder.OnPress("EnglishButton", [&manager] { manager.Enpanel(); });
    builder.OnPress("HungarianButton", [&manager] { manager.Hupanel(); });
    builder.OnPress("EnglishBackButton", [&manager] { manager.ReturnMainmenu(); });
    builder.OnPress("HungarianBackButton", [&manager] { manager.ReturnMainmenu(); });
    builder.OnPress("EnglishLetterButton", [&mainMenu] { mainMenu.NormalGame(); });
    builder.OnPress("EnglishBinaryButton", [&mainMenu] { mainMenu.BinaryGame(); });
    builder.OnPress("HungarianLetterButton", [&mainMenu] { mainMenu.NormalGameHu(); });
    builder.OnPress("HungarianBinaryButton", [&mainMenu] { mainMenu.BinaryGameHu(); });
    builder.OnPress("QuitButton", quit);
    // Escape closes the panels, as their back buttons do.
    builder.GetScene().BindKey("Escape", {"EnglishBackButton", "HungarianBackButton"});
}

} // namespace hangman::scenes
