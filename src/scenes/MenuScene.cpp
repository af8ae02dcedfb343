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

// Each language has a column: its button, and under it the panel that the button opens.
void AddLanguage(std::vector<Widget>& widgets, const content::Language& language, float left) {
    constexpr float kWidth = 156;
    constexpr float kTop = 164;
    const content::MenuPanelTexts& texts = language.menu;
    const std::string name(language.name);
    const std::string panel = name + "Panel";
    const std::string lang(language.tag);
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "Button",
                       .rect = {left, kTop, kWidth, 56},
                       .style = Style::Button,
                       .text = texts.button,
                       .anchor = engine::Anchor::Middle,
                       .controls = panel,
                       .language = lang});
    widgets.push_back({.name = panel,
                       .rect = {left, kTop + 64, kWidth, 228},
                       .style = Style::Panel,
                       .anchor = engine::Anchor::Middle,
                       .role = platform::Role::Group,
                       .accessibleName = texts.caption,
                       .language = lang});
    widgets.push_back({.kind = Kind::Text,
                       .name = name + "PanelCaption",
                       .parent = panel,
                       .rect = {left + 8, kTop + 72, kWidth - 16, 28},
                       .style = Style::Caption,
                       .text = texts.caption,
                       .role = platform::Role::None});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "LetterButton",
                       .parent = panel,
                       .rect = {left + 8, kTop + 104, kWidth - 16, 56},
                       .style = Style::PrimaryButton,
                       .text = texts.letters,
                       .language = lang});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BinaryButton",
                       .parent = panel,
                       .rect = {left + 8, kTop + 168, kWidth - 16, 56},
                       .style = Style::PrimaryButton,
                       .text = texts.binary,
                       .language = lang});
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BackButton",
                       .parent = panel,
                       .rect = {left + 8, kTop + 236, kWidth - 16, 48},
                       .style = Style::Button,
                       .text = texts.back,
                       .language = lang});
}

std::vector<Widget> MenuWidgets() {
    const content::MenuTexts& texts = content::GameMenuTexts();
    std::vector<Widget> widgets{
        {.name = "Background",
         .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
         .style = Style::Background,
         .anchor = engine::Anchor::Fill},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = {20, 64, 320, 56},
         .style = Style::MenuTitle,
         .text = texts.title,
         .role = platform::Role::Heading},
        {.kind = Kind::Text,
         .name = "SubtitleLabel",
         .rect = {20, 120, 320, 28},
         .style = Style::Caption,
         .text = texts.subtitle},
    };
    AddLanguage(widgets, content::English(), 20);
    AddLanguage(widgets, content::Hungarian(), 184);
    widgets.push_back({.kind = Kind::Button,
                       .name = "QuitButton",
                       .rect = {20, 568, 320, 52},
                       .style = Style::Button,
                       .text = texts.quit,
                       .anchor = engine::Anchor::Bottom});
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
    if (services.quit) {
        builder.OnPress("QuitButton", services.quit);
    } else {
        builder.Object("QuitButton").SetActive(false);
    }
    // Escape closes the panels, as their back buttons do.
    builder.GetScene().BindKey(platform::Key::Escape, {"EnglishBackButton", "HungarianBackButton"});
}

} // namespace hangman::scenes
