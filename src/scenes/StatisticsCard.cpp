#include "scenes/StatisticsCard.hpp"

#include "content/MenuTexts.hpp"
#include "layout/CanvasColumns.hpp"
#include "layout/Widgets.hpp"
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
platform::TextView MotionCaption(const content::MenuTexts& texts, save::Motion motion) {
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
    platform::Text reading(texts.chart);
    if (const std::size_t at = reading.find(u"{}"); at != platform::Text::npos) {
        reading.replace(at, 2, list);
    }
    return reading;
}

void AddColumn(std::vector<layout::Widget>& widgets, const SceneRow& row, const save::KindStats& stats,
               const StatsPlaces& places, float left, float width) {
    const float chartTop = places.ChartTop();
    const float chartHeight = places.chartHeight;
    const content::Language& language = *row.language;
    const content::RecordTexts& texts = language.record;
    const platform::TextView kindCaption =
        *row.round == content::RoundKind::Letters ? language.menu.letters : language.menu.binary;
    const std::string column = "Stats_" + KindKey(language, *row.round);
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

std::vector<layout::Widget> CardWidgets(const SceneServices& services, engine::CanvasSize canvas) {
    const StatsPlaces places = PlacesFor(canvas);
    const content::MenuTexts& texts = content::GameMenuTexts();
    std::vector<layout::Widget> widgets =
        layout::DialogWidgets({.panel = "StatsPanel",
                               .card = "StatsCard",
                               .cardRect = places.card,
                               .cardAnchor = places.anchor,
                               .accessibleName = platform::Text(texts.statistics),
                               .initialFocus = "StatsTitle",
                               .canvasWidth = canvas.width},
                              {{.kind = Kind::Text,
                                .name = "StatsTitle",
                                .parent = "StatsCard",
                                .rect = places.title,
                                .style = Style::Title,
                                .text = platform::Text(texts.statistics),
                                .role = platform::Role::Heading}});
    std::vector<const SceneRow*> rounds;
    for (const SceneRow& row : services.scenes) {
        if (row.round) {
            rounds.push_back(&row);
        }
    }
    // A column a round kind: its group, two captions, four rows, the chart, and a bar and a digit
    // for each count of misses; then a caption a language, the two buttons and the version.
    widgets.reserve(widgets.size() + rounds.size() * (8 + 2 * save::kMissCounts + 1) + 3);
    const auto count = static_cast<float>(std::max<std::size_t>(1, rounds.size()));
    const float width = (places.width - (count - 1) * kGap) / count;
    const save::State& state = services.keeper.Current();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto found = state.stats.find(KindKey(*rounds[i]->language, *rounds[i]->round));
        AddColumn(widgets, *rounds[i], found != state.stats.end() ? found->second : save::KindStats{}, places,
                  places.left + static_cast<float>(i) * (width + kGap), width);
    }
    // Under the charts of each language, the chart's caption in it.
    for (std::size_t first = 0; first < rounds.size();) {
        std::size_t end = first;
        while (end < rounds.size() && rounds[end]->language == rounds[first]->language) {
            ++end;
        }
        const float left = places.left + static_cast<float>(first) * (width + kGap);
        widgets.push_back({.kind = Kind::Text,
                           .name = "StatsChartCaption" + std::to_string(first),
                           .parent = "StatsCard",
                           .rect = {left, places.ChartTop() + places.chartHeight + 22,
                                    static_cast<float>(end - first) * (width + kGap) - kGap, 22},
                           .style = Style::Caption,
                           .text = platform::Text(rounds[first]->language->record.byMisses),
                           .role = platform::Role::None});
        first = end;
    }
    // Its caption says the choice it stands at, and so does its name.
    const platform::TextView motion = MotionCaption(texts, services.keeper.Current().settings.reducedMotion);
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsMotionButton",
                       .parent = "StatsCard",
                       .rect = places.motion,
                       .style = Style::Button,
                       .text = platform::Text(motion),
                       .accessibleName = Spoken(platform::Text(motion))});
    widgets.push_back({.kind = Kind::Button,
                       .name = "StatsCloseButton",
                       .parent = "StatsCard",
                       .rect = places.close,
                       .style = Style::Button,
                       .text = platform::Text(texts.close)});
    // The same in every language: which game this is, for a bug report.
    widgets.push_back({.kind = Kind::Text,
                       .name = "StatsVersion",
                       .parent = "StatsCard",
                       .rect = places.version,
                       .style = Style::Caption,
                       .text = u"Hangman " HANGMAN_VERSION});
    return widgets;
}

} // namespace

void AddStatisticsCard(engine::SceneBuilder& builder, const SceneServices& services) {
    layout::PlaceForCanvas(builder,
                           [&services](engine::CanvasSize canvas) { return CardWidgets(services, canvas); });
    platform::SceneObject& panel = builder.Object("StatsPanel");
    builder.OnPress("StatsButton", [&panel] { panel.SetActive(true); });
    builder.OnPress("StatsCloseButton", [&panel] { panel.SetActive(false); });
    platform::SceneObject& motion = builder.Object("StatsMotionButton");
    builder.OnPress("StatsMotionButton", [&motion, &services, &host = builder.Host()] {
        const save::Motion next = NextMotion(services.keeper.Current().settings.reducedMotion);
        if (services.setMotion) {
            services.setMotion(next);
        } else {
            services.keeper.SetReducedMotion(next);
        }
        const platform::TextView caption = MotionCaption(content::GameMenuTexts(), next);
        motion.Label()->SetText(caption);
        motion.SetAccessibleName(Spoken(platform::Text(caption)));
        host.Announce(motion.AccessibleName());
    });
}

} // namespace hangman::scenes
