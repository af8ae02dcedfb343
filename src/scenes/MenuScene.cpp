#include "scenes/MenuScene.hpp"

#include "ads/AdManager.hpp"
#include "content/Language.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MainMenuManager.hpp"
#include "scenes/Widgets.hpp"

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;

void AddPanel(std::vector<Widget>& widgets, const content::Language& language, float top) {
    const content::MenuPanelTexts& texts = language.menu;
    const std::string name(language.name);
    const std::string panel = name + "Panel";
    widgets.push_back({.name = panel, .rect = {20, top, 320, 156}, .style = Style::Panel});
    widgets.push_back({.kind = Kind::Text,
                       .name = name + "PanelCaption",
                       .parent = panel,
                       .rect = {32, top + 8, 296, 28},
                       .style = Style::Caption,
                       .text = texts.caption});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "LetterButton",
                       .parent = panel,
                       .rect = {32, top + 40, 144, 52},
                       .style = Style::PrimaryButton,
                       .text = texts.letters});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BinaryButton",
                       .parent = panel,
                       .rect = {184, top + 40, 144, 52},
                       .style = Style::PrimaryButton,
                       .text = texts.binary});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BackButton",
                       .parent = panel,
                       .rect = {32, top + 100, 296, 44},
                       .style = Style::Button,
                       .text = texts.back});
}

std::vector<Widget> MenuWidgets() {
    const content::MenuTexts& texts = content::GameMenuTexts();
    std::vector<Widget> widgets{
        {.name = "Background",
         .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
         .style = Style::Background},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = {20, 60, 320, 56},
         .style = Style::MenuTitle,
         .text = texts.title},
        {.kind = Kind::Text,
         .name = "SubtitleLabel",
         .rect = {20, 116, 320, 28},
         .style = Style::Caption,
         .text = texts.subtitle},
        {.kind = Kind::Button,
         .name = "EnglishButton",
         .rect = {20, 156, 156, 56},
         .style = Style::Button,
         .text = content::English().menu.button},
        {.kind = Kind::Button,
         .name = "HungarianButton",
         .rect = {184, 156, 156, 56},
         .style = Style::Button,
         .text = content::Hungarian().menu.button},
    };
    AddPanel(widgets, content::English(), 224);
    AddPanel(widgets, content::Hungarian(), 392);
    widgets.push_back({.kind = Kind::Button,
                       .name = "QuitButton",
                       .rect = {20, 568, 320, 52},
                       .style = Style::Button,
                       .text = texts.quit});
    return widgets;
}

} // namespace

void BuildMenu(engine::SceneBuilder& builder, const SceneServices& services) {
    Place(builder, MenuWidgets());
    auto& manager = builder.AddController<menu::MainMenuManager>();
    auto& mainMenu = builder.AddController<menu::MainMenu>();
    builder.AddController<ads::AdManager>(services.ads, services.adUnits);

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
    builder.OnPress("QuitButton", services.quit);
    // Escape closes the panels, as their back buttons do.
    builder.GetScene().BindKey("Escape", {"EnglishBackButton", "HungarianBackButton"});
}

} // namespace hangman::scenes
