#include "scenes/MenuScene.hpp"

#include "ads/AdManager.hpp"
#include "content/MenuTexts.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MainMenuManager.hpp"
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

// Opens the panel of the language last chosen, once the manager has closed them all.
class StartPanel final : public platform::Controller {
public:
    StartPanel(platform::SceneHost& host, platform::SceneObject& panel) : Controller(host), panel_(panel) {}

private:
    void Start() override { panel_.SetActive(true); }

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

// Each language has a column: its button, and under it the panel that the button opens.
void AddLanguage(std::vector<Widget>& widgets, const LanguageColumn& column, float left, float width) {
    constexpr float kTop = 164;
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
                       .rect = {left, kTop + 64, width, 228},
                       .style = Style::Panel,
                       .anchor = engine::Anchor::Middle,
                       .role = platform::Role::Group,
                       .accessibleName = texts.caption,
                       .language = lang});
    widgets.push_back({.kind = Kind::Text,
                       .name = name + "PanelCaption",
                       .parent = panel,
                       .rect = {left + 8, kTop + 72, width - 16, 28},
                       .style = Style::Caption,
                       .text = texts.caption,
                       .role = platform::Role::None});
    float top = kTop + 104;
    for (const SceneRow* round : column.rounds) {
        widgets.push_back(
            {.kind = Kind::Button,
             .name = RoundButtonName(*round),
             .parent = panel,
             .rect = {left + 8, top, width - 16, 56},
             .style = Style::PrimaryButton,
             .text = *round->round == content::RoundKind::Letters ? texts.letters : texts.binary,
             .language = lang});
        top += 64;
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BackButton",
                       .parent = panel,
                       .rect = {left + 8, kTop + 236, width - 16, 48},
                       .style = Style::Button,
                       .text = texts.back,
                       .language = lang});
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
                    builder.Object(std::string(column.language->name) + "Panel"));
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
