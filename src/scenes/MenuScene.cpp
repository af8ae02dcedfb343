// SPDX-License-Identifier: MIT
#include "scenes/MenuScene.hpp"

#include "ads/AdManager.hpp"
#include "layout/CanvasColumns.hpp"
#include "layout/FigureDrawing.hpp"
#include "layout/Widgets.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MainMenuManager.hpp"
#include "scenes/MenuCaptions.hpp"
#include "scenes/PlayerRecord.hpp"
#include "scenes/StatisticsCard.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace hangman::scenes {

namespace {

using Kind = layout::Widget::Kind;
using Style = view::StyleId;

// Where the menu's parts go on a canvas. Upright, from top to bottom: the title, the language
// buttons with their panels under them (the picture in their place while none is open), statistics
// and quit. In landscape the title, statistics and quit take the left part, under the banner, and the
// languages the right part, from the title row down.
struct MenuPlaces {
    engine::Anchor middle = engine::Anchor::Middle;
    engine::Anchor bottom = engine::Anchor::Bottom;
    engine::Rect title{20, 64, 320, 56};
    engine::Rect subtitle{20, 120, 320, 28};
    // The columns of the languages: their left edge and width, and of each its button and panel.
    float columnsLeft = 20;
    float columnsWidth = 320;
    float buttonTop = 164;
    float buttonHeight = 56;
    float panelTop = 228;
    float pictureHeight = 246;
    engine::Rect statistics{20, 504, 320, 52};
    engine::Rect quit{20, 568, 320, 52};
};

constexpr float kColumnGap = 8;
constexpr float kPanelHeight = 246;
// The languages' part of a landscape menu: two columns wide enough for the lines under the buttons.
constexpr float kLandscapeColumnsWidth = 2 * 148 + kColumnGap;
constexpr float kLandscapeMargin = 8;

MenuPlaces PlacesFor(engine::CanvasSize canvas) {
    if (!canvas.Landscape()) {
        // A taller canvas: a quarter of the extra height above the languages, half to the picture.
        const float extra = canvas.height - engine::kCanvasHeight;
        MenuPlaces places;
        places.middle = engine::Anchor::Top;
        places.buttonTop += extra / 4;
        places.panelTop += extra / 4;
        places.pictureHeight += extra / 2;
        return places;
    }
    const float columnsLeft = canvas.width - kLandscapeMargin - kLandscapeColumnsWidth;
    const float left = columnsLeft - kLandscapeMargin;
    const float buttonWidth = std::min(left - 4 * kLandscapeMargin, engine::kCanvasWidth - 40);
    const float buttonLeft = (left - buttonWidth) / 2;
    return {.middle = engine::Anchor::Top,
            .bottom = engine::Anchor::Top,
            .title = {kLandscapeMargin, layout::kTitleRowTop + 4, left - 2 * kLandscapeMargin, 56},
            .subtitle = {kLandscapeMargin, layout::kTitleRowTop + 60, left - 2 * kLandscapeMargin, 28},
            .columnsLeft = columnsLeft,
            .columnsWidth = kLandscapeColumnsWidth,
            .buttonTop = layout::kTitleRowTop,
            .buttonHeight = 48,
            .panelTop = layout::kTitleRowTop + 54,
            .pictureHeight = kPanelHeight,
            .statistics = {buttonLeft, canvas.height - 2 * kLandscapeMargin - 2 * 52 + 4, buttonWidth, 52},
            .quit = {buttonLeft, canvas.height - kLandscapeMargin - 52, buttonWidth, 52}};
}

// Where a language's panel opens, under its button.
engine::Rect PanelArea(const MenuPlaces& places, float left, float width) {
    return {left, places.panelTop, width, kPanelHeight};
}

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
    return std::string(row.language->name) + std::string(content::RowOf(*row.round).button);
}

// The lines about the rounds need columns this wide on every canvas: with more languages than that
// leaves room for, the panels hold the rounds' buttons alone, taller.
constexpr float kColumnWithAbout = 140;

bool RoomForAbout(std::size_t languages) {
    const auto count = static_cast<float>(std::max<std::size_t>(1, languages));
    const float narrowest = std::min(MenuPlaces{}.columnsWidth, kLandscapeColumnsWidth);
    return (narrowest - (count - 1) * kColumnGap) / count >= kColumnWithAbout;
}

// Each language has a column: its button, and under it the panel that the button opens, with a button
// and, where there is room, a line about it for each round.
void AddLanguage(std::vector<layout::Widget>& widgets, const LanguageColumn& column, const MenuPlaces& places,
                 float left, float width, bool withAbout) {
    const float kRoundButtonHeight = withAbout ? 52 : 64;
    const float kAboutHeight = withAbout ? 24 : 12;
    const content::MenuPanelTexts& texts = column.language->menu;
    const std::string name(column.language->name);
    const std::string panel = name + "Panel";
    const std::string lang(column.language->tag);
    const float top = places.panelTop;
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "Button",
                       .rect = {left, places.buttonTop, width, places.buttonHeight},
                       .style = Style::Button,
                       .text = platform::Text(texts.button),
                       .anchor = places.middle,
                       .controls = panel,
                       .language = lang});
    widgets.push_back({.name = panel,
                       .rect = PanelArea(places, left, width),
                       .style = Style::Panel,
                       .anchor = places.middle,
                       .role = platform::Role::Group,
                       .accessibleName = platform::Text(texts.caption),
                       .language = lang});
    // A narrow column's caption keeps closer to its edges.
    const float captionMargin = withAbout ? 8 : 2;
    widgets.push_back({.kind = Kind::Text,
                       .name = name + "PanelCaption",
                       .parent = panel,
                       .rect = {left + captionMargin, top + 6, width - 2 * captionMargin, 24},
                       .style = Style::Caption,
                       .text = platform::Text(texts.caption),
                       .role = platform::Role::None});
    float buttonTop = top + 32;
    for (const SceneRow* round : column.rounds) {
        const content::RoundKindTexts& kind = texts.Kind(*round->round);
        const std::string button = RoundButtonName(*round);
        widgets.push_back({.kind = Kind::Button,
                           .name = button,
                           .parent = panel,
                           .rect = {left + 8, buttonTop, width - 16, kRoundButtonHeight},
                           .style = Style::PrimaryButton,
                           .text = platform::Text(kind.caption),
                           .language = lang});
        if (withAbout) {
            widgets.push_back({.kind = Kind::Text,
                               .name = button + "About",
                               .parent = panel,
                               .rect = {left, buttonTop + kRoundButtonHeight, width, kAboutHeight},
                               .style = Style::Caption,
                               .text = platform::Text(kind.about),
                               .language = lang});
        }
        buttonTop += kRoundButtonHeight + kAboutHeight + 2;
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = name + "BackButton",
                       .parent = panel,
                       .rect = {left + 8, top + 190, width - 16, 48},
                       .style = Style::Button,
                       .text = platform::Text(texts.back),
                       .language = lang});
}

// While no panel is open, the game's picture stands where they open.
void AddPicture(std::vector<layout::Widget>& widgets, const MenuPlaces& places) {
    const engine::Rect area{places.columnsLeft, places.panelTop, places.columnsWidth, places.pictureHeight};
    widgets.push_back({.name = "MenuPicture", .rect = area, .anchor = places.middle});
    for (layout::Widget& stroke : layout::FigureWidgets({.prefix = "Menu",
                                  .parent = "MenuPicture",
                                  .box = {area.x, area.y + 8, area.w, area.h - 16},
                                  .figureStyle = Style::Picture})) {
        widgets.push_back(std::move(stroke));
    }
}

std::vector<layout::Widget> MenuWidgets(const std::vector<LanguageColumn>& columns, const MenuCaptions& texts,
                                        engine::CanvasSize canvas) {
    const MenuPlaces places = PlacesFor(canvas);
    std::vector<layout::Widget> widgets{
        {.name = "Background",
         .rect = {0, 0, canvas.width, engine::kCanvasHeight},
         .style = Style::Background,
         .anchor = engine::Anchor::Fill},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = places.title,
         .style = Style::MenuTitle,
         .text = platform::Text(texts.title),
         .role = platform::Role::Heading},
        {.kind = Kind::Text,
         .name = "SubtitleLabel",
         .rect = places.subtitle,
         .style = Style::Caption,
         .text = platform::Text(texts.subtitle)},
    };
    AddPicture(widgets, places);
    const auto count = static_cast<float>(columns.size());
    const float width = (places.columnsWidth - (count - 1) * kColumnGap) / count;
    const bool withAbout = RoomForAbout(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        AddLanguage(widgets, columns[i], places,
                    places.columnsLeft + static_cast<float>(i) * (width + kColumnGap), width, withAbout);
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsButton",
                       .rect = places.statistics,
                       .style = Style::Button,
                       .text = platform::Text(texts.statistics),
                       .anchor = places.bottom});
    widgets.push_back({.kind = Kind::Button,
                       .name = "QuitButton",
                       .rect = places.quit,
                       .style = Style::Button,
                       .text = platform::Text(texts.quit),
                       .anchor = places.bottom});
    return widgets;
}

} // namespace

void BuildMenu(engine::SceneBuilder& builder, const SceneServices& services) {
    const std::vector<LanguageColumn> columns = Columns(services.scenes);
    layout::PlaceForCanvas(
        builder, [columns, texts = CaptionsOf(LanguagesOf(services.scenes))](engine::CanvasSize canvas) {
            return MenuWidgets(columns, texts, canvas);
        });
    AddStatisticsCard(builder, services);
    auto& manager = builder.AddController<menu::MainMenuManager>();
    manager.picture = &builder.Object("MenuPicture");
    auto& mainMenu = builder.AddController<menu::MainMenu>();
    builder.AddController<ads::AdManager>(services.ads, services.adUnits);

    std::vector<std::string> escape{"StatsCloseButton"};
    for (const LanguageColumn& column : columns) {
        const content::Language& language = *column.language;
        const std::string name(language.name);
        platform::SceneObject& panel = builder.Object(name + "Panel");
        manager.panels.push_back(&panel);
        // The English and the Hungarian panel open through the manager's handlers named for them.
        if (&language == &content::English()) {
            manager.panel = &panel;
            builder.OnPress(name + "Button", [&manager] { manager.Enpanel(); });
        } else if (&language == &content::Hungarian()) {
            manager.panelHu = &panel;
            builder.OnPress(name + "Button", [&manager] { manager.Hupanel(); });
        } else {
            builder.OnPress(name + "Button", [&manager, &panel] { manager.ShowPanel(panel); });
        }
        builder.OnPress(name + "Button", [&keeper = services.keeper, key = content::LanguageKey(language)] {
            keeper.SetLanguage(key);
        });
        builder.OnPress(name + "BackButton", [&manager] { manager.ReturnMainmenu(); });
        // Escape closes the statistics card, then the panels, as their back buttons do.
        escape.push_back(name + "BackButton");
        for (const SceneRow* round : column.rounds) {
            mainMenu.rounds.push_back({&language, *round->round, round->index});
            builder.OnPress(RoundButtonName(*round), menu::RoundHandler(mainMenu, language, *round->round));
        }
    }
    if (const std::optional<std::string> start =
            services.startLanguage ? services.startLanguage() : std::nullopt) {
        for (const LanguageColumn& column : columns) {
            if (content::LanguageKey(*column.language) == *start) {
                builder.AddController<StartPanel>(
                    manager, builder.Object(std::string(column.language->name) + "Panel"));
            }
        }
    }
    if (services.quit) {
        builder.OnPress("QuitButton", services.quit);
    } else {
        builder.Object("QuitButton").SetActive(false);
    }
    builder.GetScene().BindKey(platform::Key::Escape, std::move(escape));
}

} // namespace hangman::scenes
