// SPDX-License-Identifier: MIT
#include "scenes/StatisticsCard.hpp"

#include "layout/CanvasColumns.hpp"
#include "layout/Widgets.hpp"
#include "scenes/MenuCaptions.hpp"
#include "scenes/PlayerRecord.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace hangman::scenes {

namespace {

using Kind = layout::Widget::Kind;
using Style = view::StyleId;

constexpr float kGap = 4;
constexpr float kBarGap = 3;
// Narrower than this, the round kinds take turns on the card, one at a time, a tap apart.
constexpr float kNarrowestColumn = 72;
constexpr float kPagerButton = 48;

// Where the card's parts go on a canvas: the card, its title, the columns of the rounds (their left
// edge, width and top, and the height of their charts), the two buttons and the program's version. In
// landscape the card takes the canvas's height, its charts are lower, its buttons share a row and the
// version sits beside the title.
struct StatsPlaces {
    engine::Anchor anchor = engine::Anchor::Middle;
    engine::Rect card{10, 90, 340, 490};
    engine::Rect title{22, 100, 316, 34};
    float left = 20;
    float width = 320;
    float top = 140;
    float rowHeight = 24;
    float chartGap = 10;
    float chartHeight = 84;
    engine::Rect motion{22, 440, 316, 52};
    engine::Rect close{22, 500, 316, 52};
    engine::Rect version{22, 556, 316, 20};

    float RowsTop() const { return top + 54; }
    float ChartTop() const { return RowsTop() + 4 * rowHeight + chartGap; }
};

// In landscape the card keeps clear of the banner's row: its rows are closer, its charts lower and its
// buttons share a row.
StatsPlaces PlacesFor(engine::CanvasSize canvas) {
    if (!canvas.Landscape()) {
        return {};
    }
    const float width = std::min(canvas.width - 16, 560.0F);
    const float x = (canvas.width - width) / 2;
    const float button = (width - 32) / 2;
    const float top = layout::kTitleRowTop - 4;
    constexpr float kVersionWidth = 110;
    return {.anchor = engine::Anchor::Top,
            .card = {x, top, width, canvas.height - top - 2},
            .title = {x + 12 + kVersionWidth, top + 2, width - 24 - 2 * kVersionWidth, 34},
            .left = x + 12,
            .width = width - 24,
            .top = top + 34,
            .rowHeight = 22,
            .chartGap = 6,
            .chartHeight = 28,
            .motion = {x + 12, canvas.height - 52, button, 48},
            .close = {x + 20 + button, canvas.height - 52, button, 48},
            .version = {x + width - 12 - kVersionWidth, top + 10, kVersionWidth, 20}};
}

// Motion::On reduces motion: the caption says what the player sees, "Motion: off".
const platform::Text& MotionCaption(const MenuCaptions& texts, save::Motion motion) {
    switch (motion) {
    case save::Motion::System:
        break;
    case save::Motion::On:
        return texts.motionOff;
    case save::Motion::Off:
        return texts.motionOn;
    }
    return texts.motionSystem;
}

// The choices in the order the button steps through them, as their captions read.
save::Motion NextMotion(save::Motion motion) {
    switch (motion) {
    case save::Motion::System:
        return save::Motion::Off;
    case save::Motion::Off:
        return save::Motion::On;
    case save::Motion::On:
        break;
    }
    return save::Motion::System;
}

// A caption's lines read as one name.
platform::Text Spoken(platform::Text caption) {
    for (std::size_t at = caption.find(u'\n'); at != platform::Text::npos; at = caption.find(u'\n', at)) {
        caption.replace(at, 1, u" \u00B7 ");
    }
    return caption;
}

platform::Text Number(std::int64_t n) { return platform::FromUtf8(std::to_string(n)); }

platform::Text Row(platform::TextView caption, std::int64_t n) {
    return platform::Text(caption) + u" " + Number(n);
}

platform::Text ChartReading(const content::RecordTexts& texts, const save::KindStats& stats) {
    platform::Text list;
    for (std::size_t misses = 0; misses < stats.winsByMisses.size(); ++misses) {
        list += (misses == 0 ? u"" : u", ") + Number(static_cast<std::int64_t>(misses)) + u": " +
                Number(stats.winsByMisses[misses]);
    }
    return platform::Filled(texts.chart, u"list", list);
}

std::string ColumnName(const SceneRow& row) { return "Stats_" + KindKey(*row.language, *row.round); }

void AddColumn(std::vector<layout::Widget>& widgets, const SceneRow& row, const save::KindStats& stats,
               const StatsPlaces& places, float left, float width) {
    const float chartTop = places.ChartTop();
    const float chartHeight = places.chartHeight;
    const content::Language& language = *row.language;
    const content::RecordTexts& texts = language.record;
    const platform::TextView kindCaption = language.menu.Kind(*row.round).caption;
    const std::string column = ColumnName(row);
    const std::string lang(language.tag);
    widgets.push_back(
        {.name = column,
         .parent = "StatsCard",
         .rect = {left, places.top, width, chartTop + chartHeight + 12 - places.top},
         .role = platform::Role::Group,
         .accessibleName = platform::Text(language.menu.button) + u", " + platform::Text(kindCaption),
         .language = lang});
    widgets.push_back({.kind = Kind::Text,
                       .name = column + "_Language",
                       .parent = column,
                       .rect = {left, places.top + 2, width, 22},
                       .style = Style::Caption,
                       .text = platform::Text(language.menu.button),
                       .role = platform::Role::None});
    widgets.push_back({.kind = Kind::Text,
                       .name = column + "_Kind",
                       .parent = column,
                       .rect = {left, places.top + 22, width, 24},
                       .style = Style::Figures,
                       .text = platform::Text(kindCaption),
                       .role = platform::Role::None});
    std::array rows{Row(texts.played, stats.played), Row(texts.won, stats.won),
                    Row(texts.streak, stats.streak), Row(texts.best, stats.bestStreak)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        widgets.push_back({.kind = Kind::Text,
                           .name = column + "_Row" + std::to_string(i),
                           .parent = column,
                           .rect = {left, places.RowsTop() + static_cast<float>(i) * places.rowHeight, width,
                                    places.rowHeight},
                           .style = Style::Figures,
                           .text = std::move(rows[i]),
                           .language = lang});
    }
    // The chart is read as one text; its bars and digits are only drawn.
    widgets.push_back({.name = column + "_Chart",
                       .parent = column,
                       .rect = {left, chartTop, width, chartHeight + 20},
                       .role = platform::Role::Text,
                       .accessibleName = ChartReading(texts, stats),
                       .language = lang});
    const std::int64_t most =
        std::max<std::int64_t>(1, *std::max_element(stats.winsByMisses.begin(), stats.winsByMisses.end()));
    const auto bars = static_cast<float>(stats.winsByMisses.size());
    const float barWidth = (width - 4 - (bars - 1) * kBarGap) / bars;
    for (std::size_t misses = 0; misses < stats.winsByMisses.size(); ++misses) {
        const float height = std::max(2.0F, chartHeight * static_cast<float>(stats.winsByMisses[misses]) /
                                                static_cast<float>(most));
        const float x = left + 2 + static_cast<float>(misses) * (barWidth + kBarGap);
        widgets.push_back({.name = column + "_Bar" + std::to_string(misses),
                           .parent = column,
                           .rect = {x, chartTop + chartHeight - height, barWidth, height},
                           .style = Style::Bar});
        widgets.push_back({.kind = Kind::Text,
                           .name = column + "_Misses" + std::to_string(misses),
                           .parent = column,
                           .rect = {x - 2, chartTop + chartHeight + 2, barWidth + 4, 18},
                           .style = Style::Caption,
                           .text = Number(static_cast<std::int64_t>(misses)),
                           .role = platform::Role::None});
    }
}

std::vector<const SceneRow*> RoundsOf(const SceneRegistry& scenes) {
    std::vector<const SceneRow*> rounds;
    for (const SceneRow& row : scenes) {
        if (row.round) {
            rounds.push_back(&row);
        }
    }
    return rounds;
}

// The width of each kind's column, side by side.
float SideBySide(const StatsPlaces& places, std::size_t kinds) {
    const auto count = static_cast<float>(std::max<std::size_t>(1, kinds));
    return (places.width - (count - 1) * kGap) / count;
}

// Whether the round kinds take turns on a card of this width, one at a time.
bool Paged(const StatsPlaces& places, std::size_t kinds) {
    return SideBySide(places, kinds) < kNarrowestColumn;
}

// Whether the round kinds take turns on the narrowest card, an upright one.
bool MayPage(std::size_t kinds) { return Paged(PlacesFor(engine::CanvasSize{}), kinds); }

std::vector<layout::Widget> CardWidgets(const SceneServices& services, const MenuCaptions& texts,
                                        engine::CanvasSize canvas) {
    const StatsPlaces places = PlacesFor(canvas);
    std::vector<layout::Widget> widgets = layout::DialogWidgets({.panel = "StatsPanel",
                                                                 .card = "StatsCard",
                                                                 .cardRect = places.card,
                                                                 .cardAnchor = places.anchor,
                                                                 .accessibleName = texts.statistics,
                                                                 .initialFocus = "StatsTitle",
                                                                 .canvasWidth = canvas.width},
                                                                {{.kind = Kind::Text,
                                                                  .name = "StatsTitle",
                                                                  .parent = "StatsCard",
                                                                  .rect = places.title,
                                                                  .style = Style::Title,
                                                                  .text = texts.statistics,
                                                                  .role = platform::Role::Heading}});
    const std::vector<const SceneRow*> rounds = RoundsOf(services.scenes);
    // Where the kinds may take turns, the card has what that needs on every canvas, shown only on
    // those where they do.
    const bool mayPage = MayPage(rounds.size());
    const bool paged = mayPage && Paged(places, rounds.size());
    // A column a round kind: its group, two captions, four rows, the chart, and a bar and a digit
    // for each count of misses; then a caption a language, the buttons and the version.
    widgets.reserve(widgets.size() + rounds.size() * (9 + 2 * save::kMissCounts + 1) + 5);
    // Taking turns, each kind has the whole width but for the buttons that turn to the one before
    // and the one after.
    const float sideBySide = SideBySide(places, rounds.size());
    const float left = paged ? places.left + kPagerButton + kGap : places.left;
    const float width = paged ? places.width - 2 * (kPagerButton + kGap) : sideBySide;
    const save::State& state = services.keeper.Current();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto found = state.stats.find(KindKey(*rounds[i]->language, *rounds[i]->round));
        const float x = paged ? left : left + static_cast<float>(i) * (width + kGap);
        AddColumn(widgets, *rounds[i], found != state.stats.end() ? found->second : save::KindStats{}, places,
                  x, width);
        if (mayPage) {
            widgets.push_back({.kind = Kind::Text,
                               .name = ColumnName(*rounds[i]) + "_ChartCaption",
                               .parent = ColumnName(*rounds[i]),
                               .rect = {x, places.ChartTop() + places.chartHeight + 22, width, 22},
                               .style = Style::Caption,
                               .text = platform::Text(rounds[i]->language->record.byMisses),
                               .role = platform::Role::None});
        }
    }
    if (mayPage) {
        const float top = places.top + (places.ChartTop() - places.top) / 2 - kPagerButton / 2;
        widgets.push_back({.kind = Kind::Button,
                           .name = "StatsPreviousButton",
                           .parent = "StatsCard",
                           .rect = {places.left, top, kPagerButton, kPagerButton},
                           .style = Style::Button,
                           .text = u"\u2039",
                           .accessibleName = texts.previous});
        widgets.push_back(
            {.kind = Kind::Button,
             .name = "StatsNextButton",
             .parent = "StatsCard",
             .rect = {places.left + places.width - kPagerButton, top, kPagerButton, kPagerButton},
             .style = Style::Button,
             .text = u"\u203A",
             .accessibleName = texts.next});
    }
    // Under the charts of each language, side by side, the chart's caption in it.
    for (std::size_t first = 0; first < rounds.size();) {
        std::size_t end = first;
        while (end < rounds.size() && rounds[end]->language == rounds[first]->language) {
            ++end;
        }
        const float captionLeft = places.left + static_cast<float>(first) * (sideBySide + kGap);
        widgets.push_back({.kind = Kind::Text,
                           .name = "StatsChartCaption" + std::to_string(first),
                           .parent = "StatsCard",
                           .rect = {captionLeft, places.ChartTop() + places.chartHeight + 22,
                                    static_cast<float>(end - first) * (sideBySide + kGap) - kGap, 22},
                           .style = Style::Caption,
                           .text = platform::Text(rounds[first]->language->record.byMisses),
                           .role = platform::Role::None});
        first = end;
    }
    // Its caption says the choice it stands at, and so does its name.
    const platform::Text& motion = MotionCaption(texts, services.keeper.Current().settings.reducedMotion);
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsMotionButton",
                       .parent = "StatsCard",
                       .rect = places.motion,
                       .style = Style::Button,
                       .text = motion,
                       .accessibleName = Spoken(motion)});
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsCloseButton",
                       .parent = "StatsCard",
                       .rect = places.close,
                       .style = Style::Button,
                       .text = texts.close});
    // The same in every language: which game this is, for a bug report.
    widgets.push_back({.kind = Kind::Text,
                       .name = "StatsVersion",
                       .parent = "StatsCard",
                       .rect = places.version,
                       .style = Style::Caption,
                       .text = u"Hangman " HANGMAN_VERSION});
    return widgets;
}

// Which round kind the card shows while they take turns, one at a time, with their own chart captions
// and the buttons that turn them; all of them, under the captions of their languages, while they fit
// side by side.
class StatsPager final : public platform::Controller {
public:
    struct Parts {
        std::vector<platform::SceneObject*> columns{};
        std::vector<platform::SceneObject*> ownCaptions{};
        std::vector<platform::SceneObject*> sharedCaptions{};
        std::vector<platform::SceneObject*> buttons{};
    };
    StatsPager(platform::SceneHost& host, Parts parts) : Controller(host), parts_(std::move(parts)) {}

    void Fit(bool paged) {
        paged_ = paged;
        for (platform::SceneObject* part : parts_.ownCaptions) {
            part->SetActive(paged);
        }
        for (platform::SceneObject* part : parts_.buttons) {
            part->SetActive(paged);
        }
        for (platform::SceneObject* part : parts_.sharedCaptions) {
            part->SetActive(!paged);
        }
        Show();
    }
    void Turn(int step) {
        const auto count = static_cast<int>(parts_.columns.size());
        shown_ = static_cast<std::size_t>((static_cast<int>(shown_) + step % count + count) % count);
        Show();
    }

private:
    void Show() {
        for (std::size_t i = 0; i < parts_.columns.size(); ++i) {
            parts_.columns[i]->SetActive(!paged_ || i == shown_);
        }
    }

    Parts parts_;
    std::size_t shown_ = 0;
    bool paged_ = false;
};

} // namespace

void AddStatisticsCard(engine::SceneBuilder& builder, const SceneServices& services) {
    MenuCaptions texts = CaptionsOf(LanguagesOf(services.scenes));
    layout::PlaceForCanvas(builder, [&services, texts](engine::CanvasSize canvas) {
        return CardWidgets(services, texts, canvas);
    });
    platform::SceneObject& panel = builder.Object("StatsPanel");
    builder.OnPress("StatsButton", [&panel] { panel.SetActive(true); });
    builder.OnPress("StatsCloseButton", [&panel] { panel.SetActive(false); });
    const std::vector<const SceneRow*> rounds = RoundsOf(services.scenes);
    if (MayPage(rounds.size())) {
        StatsPager::Parts parts{
            .buttons = {&builder.Object("StatsPreviousButton"), &builder.Object("StatsNextButton")}};
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            parts.columns.push_back(&builder.Object(ColumnName(*rounds[i])));
            parts.ownCaptions.push_back(&builder.Object(ColumnName(*rounds[i]) + "_ChartCaption"));
            if (engine::ObjectNode* shared =
                    builder.GetScene().FindObject("StatsChartCaption" + std::to_string(i))) {
                parts.sharedCaptions.push_back(shared);
            }
        }
        auto& pager = builder.AddController<StatsPager>(std::move(parts));
        pager.Fit(Paged(PlacesFor(builder.GetScene().Canvas()), rounds.size()));
        builder.GetScene().AddCanvasLayout(
            [&pager, kinds = rounds.size()](engine::Scene& /*scene*/, engine::CanvasSize canvas) {
                pager.Fit(Paged(PlacesFor(canvas), kinds));
            });
        builder.OnPress("StatsPreviousButton", [&pager] { pager.Turn(-1); });
        builder.OnPress("StatsNextButton", [&pager] { pager.Turn(1); });
    }
    platform::SceneObject& motion = builder.Object("StatsMotionButton");
    builder.OnPress(
        "StatsMotionButton", [&motion, &services, &host = builder.Host(), texts = std::move(texts)] {
            const save::Motion next = NextMotion(services.keeper.Current().settings.reducedMotion);
            if (services.setMotion) {
                services.setMotion(next);
            } else {
                services.keeper.SetReducedMotion(next);
            }
            const platform::Text& caption = MotionCaption(texts, next);
            motion.Label()->SetText(caption);
            motion.SetAccessibleName(Spoken(caption));
            host.Announce(motion.AccessibleName());
        });
}

} // namespace hangman::scenes
