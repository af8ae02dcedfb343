#include "scenes/MenuScene.hpp"

#include "ads/AdManager.hpp"
#include "content/MenuTexts.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MainMenuManager.hpp"
#include "scenes/FigureDrawing.hpp"
#include "scenes/PlayerRecord.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/StatisticsCard.hpp"
#include "scenes/Widgets.hpp"

#include <string>
#include <vector>

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;

constexpr float kColumnsLeft = 20;
constexpr float kColumnsWidth = 320;
constexpr float kColumnGap = 8;

// Where a language's panel opens, under its button.
constexpr engine::Rect kPanelArea(float left, float width) { return {left, 228, width, 246}; }

// Opens the panel of the language last chosen, once the manager has closed them all.
class StartPanel final : public platform::Controller {
public:
    StartPanel(platform::SceneHost& host, menu::MainMenuManager& manager, platform::SceneObject& panel)
        : Controller(host), manager_(manager), panel_(panel) {}

private:
    void Start() override { manager_.ShowPanel(panel_); }

    menu::MainMenuManager& manager_;
    platform::SceneObject& panel_;
};

// A language's column in the menu: its rounds in the menu's order.
struct LanguageColumn {
    const content::Language* language;
    std::vector<const SceneRow*> rounds;
};

std::vector<LanguageColumn> Columns(const SceneRegistry& scenes) {
    std::vector<LanguageColumn> columns;
    for (const SceneRow& row : scenes) {
        if (!row.round) {
            continue;
        }
        if (columns.empty() || columns.back().language != row.language) {
            columns.push_back({row.language, {}});
        }
        columns.back().rounds.push_back(&row);
    }
    return columns;
}

std::string RoundButtonName(const SceneRow& row) {
    return std::string(row.language->name) +
           (*row.round == content::RoundKind::Letters ? "LetterButton" : "BinaryButton");
}

// Each language has a column: its button, and under it the panel that the button opens, with a button
// and a line about it for each round.
void AddLanguage(std::vector<Widget>& widgets, const LanguageColumn& column, float left, float width) {
    constexpr float kTop = 164;
    constexpr float kRoundButtonHeight = 52;
    constexpr float kAboutHeight = 24;
    const content::MenuPanelTexts& texts = column.language->menu;
    const std::string name(column.language->name);
    const std::string panel = name + "Panel";
    const std::string lang(column.language->tag);
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "Button",
                       .rect = {left, kTop, width, 56},
                       .style = Style::Button,
                       .text = texts.button,
                       .anchor = engine::Anchor::Middle,
                       .controls = panel,
                       .language = lang});
    widgets.push_back({.name = panel,
                       .rect = kPanelArea(left, width),
                       .style = Style::Panel,
                       .anchor = engine::Anchor::Middle,
                       .role = platform::Role::Group,
                       .accessibleName = texts.caption,
                       .language = lang});
    widgets.push_back({.kind = Kind::Text,
                       .name = name + "PanelCaption",
                       .parent = panel,
                       .rect = {left + 8, kTop + 70, width - 16, 24},
                       .style = Style::Caption,
                       .text = texts.caption,
                       .role = platform::Role::None});
    float top = kTop + 96;
    for (const SceneRow* round : column.rounds) {
        const bool letters = *round->round == content::RoundKind::Letters;
        const std::string button = RoundButtonName(*round);
        widgets.push_back({.kind = Kind::Button,
                           .name = button,
                           .parent = panel,
                           .rect = {left + 8, top, width - 16, kRoundButtonHeight},
                           .style = Style::PrimaryButton,
                           .text = letters ? texts.letters : texts.binary,
                           .language = lang});
        widgets.push_back({.kind = Kind::Text,
                           .name = button + "About",
                           .parent = panel,
                           .rect = {left, top + kRoundButtonHeight, width, kAboutHeight},
                           .style = Style::Caption,
                           .text = letters ? texts.lettersAbout : texts.binaryAbout,
                           .language = lang});
        top += kRoundButtonHeight + kAboutHeight + 2;
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BackButton",
                       .parent = panel,
                       .rect = {left + 8, kTop + 254, width - 16, 48},
                       .style = Style::Button,
                       .text = texts.back,
                       .language = lang});
}

// While no panel is open, the game's picture stands where they open.
void AddPicture(std::vector<Widget>& widgets) {
    const engine::Rect area = kPanelArea(kColumnsLeft, kColumnsWidth);
    widgets.push_back({.name = "MenuPicture", .rect = area, .anchor = engine::Anchor::Middle});
    constexpr float kScale = 1.25F;
    const float width = kNaturalFigureArea.w * kScale;
    const float height = kNaturalFigureArea.h * kScale;
    for (Widget& stroke :
         FigureWidgets({.prefix = "Menu",
         .parent = "MenuPicture",
         .area = {area.x + (area.w - width) / 2, area.y + (area.h - height) / 2, width, height},
         .figureStyle = Style::Picture})) {
        widgets.push_back(std::move(stroke));
    }
}

std::vector<Widget> MenuWidgets(const std::vector<LanguageColumn>& columns) {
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
    AddPicture(widgets);
    const auto count = static_cast<float>(columns.size());
    const float width = (kColumnsWidth - (count - 1) * kColumnGap) / count;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        AddLanguage(widgets, columns[i], kColumnsLeft + static_cast<float>(i) * (width + kColumnGap), width);
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsButton",
                       .rect = {20, 504, 320, 52},
                       .style = Style::Button,
                       .text = texts.statistics,
                       .anchor = engine::Anchor::Bottom});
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
    const std::vector<LanguageColumn> columns = Columns(services.scenes);
    Place(builder, MenuWidgets(columns));
    AddStatisticsCard(builder, services);
    auto& manager = builder.AddController<menu::MainMenuManager>();
    manager.picture = &builder.Object("MenuPicture");
    auto& mainMenu = builder.AddController<menu::MainMenu>();
    builder.AddController<ads::AdManager>(services.ads, services.adUnits);

    std::vector<std::string> backButtons;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string name(columns[i].language->name);
        platform::SceneObject& panel = builder.Object(name + "Panel");
        // The first two panels are the manager's English and Hungarian ones.
        if (i == 0) {
            manager.panel = &panel;
            builder.OnPress(name + "Button", [&manager] { manager.Enpanel(); });
        } else if (i == 1) {
            manager.panelHu = &panel;
            builder.OnPress(name + "Button", [&manager] { manager.Hupanel(); });
        } else {
            manager.morePanels.push_back(&panel);
            builder.OnPress(name + "Button", [&manager, &panel] { manager.ShowPanel(panel); });
        }
        backButtons.push_back(name + "BackButton");
        builder.OnPress(name + "Button",
                        [&keeper = services.keeper, key = LanguageKey(*columns[i].language)] {
                            keeper.SetLanguage(key);
                        });
    }
    if (const std::optional<std::string> start =
            services.startLanguage ? services.startLanguage() : std::nullopt) {
        for (const LanguageColumn& column : columns) {
            if (LanguageKey(*column.language) == *start) {
                builder.AddController<StartPanel>(
                    manager, builder.Object(std::string(column.language->name) + "Panel"));
            }
        }
    }
    for (const std::string& back : backButtons) {
        builder.OnPress(back, [&manager] { manager.ReturnMainmenu(); });
    }
    for (const LanguageColumn& column : columns) {
        for (const SceneRow* round : column.rounds) {
            builder.OnPress(RoundButtonName(*round),
                            [&mainMenu, index = round->index] { mainMenu.LoadRound(index); });
        }
    }
    if (services.quit) {
        builder.OnPress("QuitButton", services.quit);
    } else {
        builder.Object("QuitButton").SetActive(false);
    }
    // Escape closes the panels, as their back buttons do.
    backButtons.insert(backButtons.begin(), "StatsCloseButton");
    builder.GetScene().BindKey(platform::Key::Escape, backButtons);
}

} // namespace hangman::scenes
