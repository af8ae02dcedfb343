#include "scenes/RoundBoardLayout.hpp"

#include "scenes/FigureDrawing.hpp"
#include "scenes/Widgets.hpp"

#include <string>

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;
using Cue = view::SoundCue;

constexpr engine::Rect kFigureArea = kNaturalFigureArea;

std::vector<Widget> BoardWidgets(const content::BoardTexts& texts, const content::AccessibleTexts& access,
                                 const platform::Text& help) {
    std::vector<Widget> widgets{
        {.name = "Background",
         .rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
         .style = Style::Background,
         .anchor = engine::Anchor::Fill},
        {.kind = Kind::Button,
         .name = "MenuButton",
         .rect = {8, 54, 84, 48},
         .style = Style::BarButton,
         .text = texts.menu},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = {96, 54, 168, 48},
         .style = Style::Title,
         .text = texts.title,
         .role = platform::Role::Heading},
        {.kind = Kind::Button,
         .name = "NewRoundButton",
         .rect = {268, 54, 84, 48},
         .style = Style::BarButton,
         .text = texts.newRound},
        // The figure and the misses are read as a whole, as the board sets their names.
        {.name = "FigureFrame", .rect = kFigureArea, .style = Style::Panel, .role = platform::Role::Text},
    };
    for (Widget& widget : FigureWidgets({.area = kFigureArea})) {
        widgets.push_back(std::move(widget));
    }
    widgets.push_back({.name = "WrongLettersPanel",
                       .rect = {192, 108, 160, 122},
                       .style = Style::Panel,
                       .role = platform::Role::Text});
    widgets.push_back({.kind = Kind::Text,
                       .name = "MissesCaption",
                       .parent = "WrongLettersPanel",
                       .rect = {200, 110, 144, 20},
                       .style = Style::Caption,
                       .text = texts.misses,
                       .role = platform::Role::None});
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        const float x = 202.0F + static_cast<float>(column) * 48.0F;
        const float y = 134.0F + static_cast<float>(row) * 48.0F;
        widgets.push_back({.kind = Kind::Text,
                           .name = "WrongLetter" + std::to_string(i + 1),
                           .parent = "WrongLettersPanel",
                           .rect = {x, y, 44, 44},
                           .style = Style::WrongLetter,
                           .role = platform::Role::None});
    }
    widgets.push_back({.kind = Kind::Button,
                       .name = "HintButton",
                       .rect = {192, 240, 160, 48},
                       .style = Style::AccentButton,
                       .text = texts.hint});
    widgets.push_back({.kind = Kind::Button,
                       .name = "ShowHintButton",
                       .rect = {192, 240, 160, 48},
                       .style = Style::AccentButton,
                       .text = texts.showHint,
                       .active = false});
    // The band between the figure and the word: the round's help, under the hint once it is shown.
    widgets.push_back({.kind = Kind::Text,
                       .name = "HelpLabel",
                       .rect = {16, 298, 328, 52},
                       .style = Style::Help,
                       .text = help,
                       .anchor = engine::Anchor::Middle});
    widgets.push_back({.kind = Kind::Text,
                       .name = "HintLabel",
                       .rect = {16, 296, 328, 76},
                       .style = Style::Hint,
                       .anchor = engine::Anchor::Middle});
    widgets.push_back({.kind = Kind::Button,
                       .name = "HideHintButton",
                       .parent = "HintLabel",
                       .rect = {296, 296, 48, 48},
                       .style = Style::IconButton,
                       .text = texts.hideHint,
                       .accessibleName = access.hideHint});
    for (std::size_t i = 0; i < rounds::kLetterSlots; ++i) {
        widgets.push_back({.kind = Kind::Text,
                           .name = "HangmanLetter" + std::to_string(i),
                           .rect = {SlotX(i, rounds::kLetterSlots), kSlotTop, kSlotWidth, kSlotHeight},
                           .style = Style::Slot,
                           .text = u"_",
                           .anchor = engine::Anchor::Bottom,
                           .role = platform::Role::None});
    }
    // The word as one text, read slot by slot.
    widgets.push_back({.name = "WordReading",
                       .rect = {16, kSlotTop, 328, kSlotHeight},
                       .anchor = engine::Anchor::Bottom,
                       .role = platform::Role::Text});
    return widgets;
}

} // namespace

float SlotX(std::size_t index, std::size_t shown) {
    const float word = static_cast<float>(shown) * (kSlotWidth + kSlotGap) - kSlotGap;
    return (engine::kCanvasWidth - word) / 2.0F + static_cast<float>(index) * (kSlotWidth + kSlotGap);
}

void AddRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                   const platform::Text& help) {
    Place(builder, BoardWidgets(language.board, language.access, help));
}

// The card sits below the figure and the word, so that both stay in sight behind the dimming.
void AddResultPanel(engine::SceneBuilder& builder, const content::Language& language) {
    const content::BoardTexts& texts = language.board;
    Place(builder,
          DialogWidgets({.panel = "ResultPanel",
                         .card = "ResultCard",
                         .cardRect = {30, 436, 300, 196},
                         .cardAnchor = engine::Anchor::Bottom,
                         .accessibleName = language.access.result,
                         .initialFocus = "ResultLabel"},
                        {
                            {.kind = Kind::Text,
                             .name = "ResultLabel",
                             .parent = "ResultCard",
                             .rect = {46, 444, 268, 92},
                             .style = Style::Result},
                            {.kind = Kind::Text,
                             .name = "StreakLabel",
                             .parent = "ResultCard",
                             .rect = {46, 536, 268, 26},
                             .style = Style::Caption},
                            {.kind = Kind::Button,
                             .name = "ResultNewRoundButton",
                             .parent = "ResultCard",
                             .rect = {46, 568, 128, 52},
                             .style = Style::PrimaryButton,
                             .text = texts.newRound},
                            {.kind = Kind::Button,
                             .name = "ResultMenuButton",
                             .parent = "ResultCard",
                             .rect = {186, 568, 128, 52},
                             .style = Style::Button,
                             .text = texts.menu},
                            {.kind = Kind::Sound, .name = "WinMusic", .active = false, .sound = Cue::Win},
                            {.kind = Kind::Sound, .name = "LoseMusic", .active = false, .sound = Cue::Lose},
                        }));
}

void BindRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                    rounds::RoundBoard& board) {
    board.winorlose = &builder.Label("ResultLabel");
    board.txtBox = &builder.Label("GuessLabel");
    board.WinOrLosePanel = &builder.Object("ResultPanel");
    board.descriptionTXT = &builder.Label("HintLabel");
    board.reward = &builder.ButtonOf("HintButton");
    for (std::size_t i = 0; i < board.wrongcharacter.size(); ++i) {
        board.wrongcharacter[i] = &builder.Label("WrongLetter" + std::to_string(i + 1));
    }
    board.winMusic = &builder.Object("WinMusic");
    board.loseMusic = &builder.Object("LoseMusic");
    board.speech = &language.access;
    board.wordReading = &builder.Object("WordReading");
    board.figureReading = &builder.Object("FigureFrame");
    board.missesReading = &builder.Object("WrongLettersPanel");
}

void OnNewRound(engine::SceneBuilder& builder, const std::function<void()>& handler) {
    builder.OnPress("NewRoundButton", handler);
    builder.OnPress("ResultNewRoundButton", handler);
}

void OnMenu(engine::SceneBuilder& builder, const std::function<void()>& handler) {
    builder.OnPress("MenuButton", handler);
    builder.OnPress("ResultMenuButton", handler);
}

} // namespace hangman::scenes
