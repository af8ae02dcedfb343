// SPDX-License-Identifier: MIT
#include "layout/RoundBoardLayout.hpp"

#include "layout/FigureDrawing.hpp"
#include "layout/Widgets.hpp"
#include "view/PointerInput.hpp"

#include <algorithm>
#include <string>

namespace hangman::layout {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;
using Cue = view::SoundCue;

// Computes where the parts of a round's screen go for a canvas size and connects them to the
// game's board. AddRoundBoard and AddResultPanel give PlaceForCanvas functions that turn a size
// into a list of widgets, with FigureBox, SlotRect, WordRow and InputArea sharing out the space:
// one column upright, the two of ColumnsFor in landscape. Names link the steps, so BindRoundBoard,
// OnNewRound and OnMenu come after the widgets with those names are added.
constexpr engine::Rect kFigureArea = kNaturalFigureArea;
constexpr float kMargin = 8.0F;
constexpr float kMissesWidth = 160.0F;
constexpr float kBarButtonWidth = 84.0F;
constexpr float kLandscapeFigureHeight = 174.0F;
constexpr float kLandscapeSlotTop = 12.0F;
constexpr float kLandscapeSlotHeight = 48.0F;
constexpr float kLandscapeInputTop = 66.0F;
constexpr float kTallestSlotHeight = 56.0F;
constexpr float kWidestSlot = 36.0F;

float ExtraHeight(engine::CanvasSize canvas) {
    return canvas.Landscape() ? 0.0F : canvas.height - engine::kCanvasHeight;
}

// Of a tall canvas's extra height, the slots take what makes them 56 tall, the figure the rest.
float SlotGrowth(engine::CanvasSize canvas) {
    return std::min(kTallestSlotHeight - kSlotHeight, ExtraHeight(canvas));
}

// The two shares add up to ExtraHeight: the slots move down by what the figure gains, and
// InputArea's top by the whole.
float FigureGrowth(engine::CanvasSize canvas) { return ExtraHeight(canvas) - SlotGrowth(canvas); }

engine::Rect FigureBox(engine::CanvasSize canvas) {
    if (canvas.Landscape()) {
        // Leaves two margins between the figure and the misses and one to the right of the misses.
        // In a left column of 286 the width is 286 - 16 - 24 - 160 = 86, so the figure ends at 102
        // and the misses begin at 118.
        const float width = ColumnsFor(canvas).leftWidth - kFigureArea.x - 3 * kMargin - kMissesWidth;
        return {kFigureArea.x, kFigureArea.y, width, kLandscapeFigureHeight};
    }
    // The width stays at 168, so Fitted can stretch the figure only in height and up to 1.4 times:
    // growth beyond 72.8 units stays empty above it.
    return {kFigureArea.x, kFigureArea.y, kFigureArea.w, kFigureArea.h + FigureGrowth(canvas)};
}

// Everything of the board but the slots, which WordCentring places as the word's length asks.
std::vector<Widget> BoardWidgets(const content::BoardTexts& texts, const content::AccessibleTexts& access,
                                 const platform::Text& help, engine::CanvasSize canvas) {
    const float left = ColumnsFor(canvas).leftWidth;
    // The bar's buttons keep their width, so that their captions stay on one line; the title gives.
    const float barButton = kBarButtonWidth;
    // The title keeps 8 + 84 + 4 = 96 units from both edges of the column, which centres it
    // between the two buttons; a column of 286 leaves it 286 - 192 = 94.
    const float titleX = kMargin + barButton + 4;
    const float misses = left - kMargin - kMissesWidth;
    const engine::Rect figure = FigureBox(canvas);
    // Ends the button level with the figure at its basic height: 232 + 48 = 106 + 174 in
    // landscape, 240 + 48 = 106 + 182 upright.
    const float hintButtonTop = canvas.Landscape() ? 232.0F : 240.0F;
    // The band under the figure: the round's help, and the hint over it once it is shown.
    const float bandTop = figure.y + figure.h + 8;
    const float bandWidth = left - 32;
    // In landscape the band takes what is left under the figure. On a canvas 360 high bandTop is
    // 288 and the help gets 360 - 8 - 288 = 64. The hint starts 2 units above the help and is 2
    // taller, so both end at 354.
    const float helpHeight = canvas.Landscape() ? canvas.height - kMargin - bandTop : 52.0F;
    const float hintHeight = canvas.Landscape() ? helpHeight + 2 : 76.0F;
    std::vector<Widget> widgets{
        {.name = "Background", .rect = {0, 0, canvas.width, canvas.height}, .style = Style::Background},
        {.kind = Kind::Button,
         .name = "MenuButton",
         .rect = {kMargin, kTitleRowTop, barButton, 48},
         .style = Style::BarButton,
         .text = platform::Text(texts.menu)},
        {.kind = Kind::Text,
         .name = "TitleLabel",
         .rect = {titleX, kTitleRowTop, left - 2 * titleX, 48},
         .style = Style::Title,
         .text = platform::Text(texts.title),
         .role = platform::Role::Heading},
        {.kind = Kind::Button,
         .name = "NewRoundButton",
         .rect = {left - kMargin - barButton, kTitleRowTop, barButton, 48},
         .style = Style::BarButton,
         .text = platform::Text(texts.newRound)},
        // The figure and the misses are read as a whole, as the board sets their names.
        {.name = "FigureFrame", .rect = figure, .style = Style::Panel, .role = platform::Role::Text},
    };
    for (Widget& widget : FigureWidgets({.box = FigureBox(canvas)})) {
        widgets.push_back(std::move(widget));
    }
    widgets.push_back({.name = "WrongLettersPanel",
                       .rect = {misses, 108, kMissesWidth, 122},
                       .style = Style::Panel,
                       .role = platform::Role::Text});
    // A child's rectangle is in canvas units like its parent's, so the panel's left edge, misses,
    // is added here as well.
    widgets.push_back({.kind = Kind::Text,
                       .name = "MissesCaption",
                       .parent = "WrongLettersPanel",
                       .rect = {misses + 8, 110, 144, 20},
                       .style = Style::Caption,
                       .text = platform::Text(texts.misses),
                       .role = platform::Role::None});
    // Three cells a row, 48 apart and 44 wide: i = 4 falls in column 1, row 1, at x misses + 58
    // and y 182. The names count from 1, and BindRoundBoard looks them up by the same i + 1.
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        const float x = misses + 10.0F + static_cast<float>(column) * 48.0F;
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
                       .rect = {misses, hintButtonTop, kMissesWidth, 48},
                       .style = Style::AccentButton,
                       .text = platform::Text(texts.hint)});
    // Lies exactly over HintButton and starts inactive, so the two do not compete for the place at
    // first.
    widgets.push_back({.kind = Kind::Button,
                       .name = "ShowHintButton",
                       .rect = {misses, hintButtonTop, kMissesWidth, 48},
                       .style = Style::AccentButton,
                       .text = platform::Text(texts.showHint),
                       .active = false});
    widgets.push_back({.kind = Kind::Text,
                       .name = "HelpLabel",
                       .rect = {16, bandTop + 2, bandWidth, helpHeight},
                       .style = Style::Help,
                       .text = help});
    widgets.push_back({.kind = Kind::Text,
                       .name = "HintLabel",
                       .rect = {16, bandTop, bandWidth, hintHeight},
                       .style = Style::Hint});
    widgets.push_back({.kind = Kind::Button,
                       .name = "HideHintButton",
                       .parent = "HintLabel",
                       .rect = {16 + bandWidth - 48, bandTop, 48, 48},
                       .style = Style::IconButton,
                       .text = platform::Text(texts.hideHint),
                       .accessibleName = platform::Text(access.hideHint)});
    return widgets;
}

std::vector<Widget> SlotWidgets(engine::CanvasSize canvas) {
    std::vector<Widget> widgets;
    // All kLetterSlots slots are made, laid out as if the word filled them. They have no role,
    // since WordReading stands for them.
    for (std::size_t i = 0; i < rounds::kLetterSlots; ++i) {
        widgets.push_back({.kind = Kind::Text,
                           .name = "HangmanLetter" + std::to_string(i),
                           .rect = SlotRect(i, rounds::kLetterSlots, canvas),
                           .style = Style::Slot,
                           .text = u"_",
                           .role = platform::Role::None});
    }
    // The word as one text, read slot by slot.
    widgets.push_back({.name = "WordReading", .rect = WordRow(canvas), .role = platform::Role::Text});
    return widgets;
}

} // namespace

// shown is the number of slots the row is laid out for; 0 is taken as 1, as count is a divisor.
// The slot's top and height depend on neither index nor shown, which WordRow relies on.
engine::Rect SlotRect(std::size_t index, std::size_t shown, engine::CanvasSize canvas) {
    const engine::Rect area = InputArea(canvas);
    const float count = static_cast<float>(std::max<std::size_t>(shown, 1));
    if (!canvas.Landscape()) {
        // The width grows in step with the height, up to 36 when the slot is 56 tall, unless the
        // word lacks the room. n slots have n - 1 gaps, so the widest that fits is (room + gap) /
        // n - gap: were the room 100 and the gap 5, three slots would get 105 / 3 - 5 = 30, and 3
        // * 30 + 2 * 5 = 100.
        const float growth = SlotGrowth(canvas);
        const float room = engine::kCanvasWidth - 2 * kMargin;
        const float width =
            std::min(kSlotWidth + growth * (kWidestSlot - kSlotWidth) / (kTallestSlotHeight - kSlotHeight),
                     (room + kSlotGap) / count - kSlotGap);
        const float word = count * (width + kSlotGap) - kSlotGap;
        return {area.x + (area.w - word) / 2.0F + static_cast<float>(index) * (width + kSlotGap),
                kSlotTop + FigureGrowth(canvas), width, kSlotHeight + growth};
    }
    // Centred over the keys where the word fits there, else moved aside as far as it must.
    const engine::Rect free = WordRow(canvas);
    const float width = std::min(kWidestSlot, (free.w + kSlotGap) / count - kSlotGap);
    const float word = count * (width + kSlotGap) - kSlotGap;
    // std::clamp needs its lower bound no higher than its upper one, so a change to width must not
    // let word outgrow free.w.
    const float left = std::clamp(area.x + (area.w - word) / 2.0F, free.x, free.x + free.w - word);
    return {left + static_cast<float>(index) * (width + kSlotGap), kLandscapeSlotTop, width,
            kLandscapeSlotHeight};
}

// WordRow and SlotRect call each other without going in circles: SlotRect asks WordRow only in
// landscape, and WordRow asks SlotRect only upright. Keep that split when changing either.
engine::Rect WordRow(engine::CanvasSize canvas) {
    const engine::Rect area = InputArea(canvas);
    if (!canvas.Landscape()) {
        const engine::Rect slot = SlotRect(0, 1, canvas);
        return {area.x + 2 * kMargin, slot.y, area.w - 4 * kMargin, slot.h};
    }
    // The slots share the top band with the banner and the sound button.
    const float left = std::max(area.x, view::kSpeakerButton.x + view::kSpeakerButton.w) + kMargin;
    return {left, kLandscapeSlotTop, area.x + area.w - kMargin - left, kLandscapeSlotHeight};
}

engine::Rect InputArea(engine::CanvasSize canvas) {
    if (canvas.Landscape()) {
        const CanvasColumns columns = ColumnsFor(canvas);
        return {columns.rightX, kLandscapeInputTop, columns.rightWidth, canvas.height - kLandscapeInputTop};
    }
    // The top moves down by as much as the canvas is taller, so the area stays kCanvasHeight -
    // kInputAreaTop high on every upright canvas.
    const float top = kInputAreaTop + ExtraHeight(canvas);
    return {0, top, engine::kCanvasWidth, canvas.height - top};
}

void AddRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                   platform::TextView help) {
    // help is copied into the lambda as a Text, so the lambda does not depend on the caller's
    // view; language is held by reference and must live as long as the lambda is used.
    PlaceForCanvas(builder, [&language, help = platform::Text(help)](engine::CanvasSize canvas) {
        return BoardWidgets(language.board, language.access, help, canvas);
    });
    PlaceForCanvas(builder, SlotWidgets);
}

namespace {

// The card sits below the figure and the word, so that both stay in sight behind the dimming: upright
// at the bottom, in landscape at the bottom of the right column, under the word.
std::vector<Widget> ResultWidgets(const content::Language& language, engine::CanvasSize canvas) {
    const content::BoardTexts& texts = language.board;
    engine::Rect card{30, 436, 300, 196};
    engine::Anchor anchor = engine::Anchor::Bottom;
    if (canvas.Landscape()) {
        const CanvasColumns columns = ColumnsFor(canvas);
        // Where the right column is narrower than the card, the card reaches left over the misses, short
        // of the figure.
        const float x =
            std::min(columns.rightX + (columns.rightWidth - card.w) / 2, canvas.width - kMargin - card.w);
        // A canvas 568 by 360 has a right column 282 wide, starting at 286. Centring would put the
        // card at 286 - 9 = 277, but the right margin allows 568 - 8 - 300 = 260 at most, so x is
        // 260; y is 360 - 8 - 196 = 156. The canvas's height is already counted in y, unlike the
        // fixed 436 upright.
        card = {x, canvas.height - kMargin - card.h, card.w, card.h};
        anchor = engine::Anchor::Top;
    }
    const float inner = card.w - 32;
    // Two buttons and a gap of 12 fill the inner width: (268 - 12) / 2 = 128. The second starts at
    // 28 + 128 = 156 and ends at 284, 16 short of the card's edge.
    const float button = (inner - 12) / 2;
    return DialogWidgets({.panel = "ResultPanel",
                          .card = "ResultCard",
                          .cardRect = card,
                          .cardAnchor = anchor,
                          .accessibleName = platform::Text(language.access.result),
                          .initialFocus = "ResultLabel",
                          .canvasWidth = canvas.width},
                         {
                             {.kind = Kind::Text,
                              .name = "ResultLabel",
                              .parent = "ResultCard",
                              .rect = {card.x + 16, card.y + 8, inner, 92},
                              .style = Style::Result},
                             {.kind = Kind::Text,
                              .name = "StreakLabel",
                              .parent = "ResultCard",
                              .rect = {card.x + 16, card.y + 100, inner, 26},
                              .style = Style::Caption},
                             {.kind = Kind::Button,
                              .name = "ResultNewRoundButton",
                              .parent = "ResultCard",
                              .rect = {card.x + 16, card.y + 132, button, 52},
                              .style = Style::PrimaryButton,
                              .text = platform::Text(texts.newRound)},
                             {.kind = Kind::Button,
                              .name = "ResultMenuButton",
                              .parent = "ResultCard",
                              .rect = {card.x + 28 + button, card.y + 132, button, 52},
                              .style = Style::Button,
                              .text = platform::Text(texts.menu)},
                             {.kind = Kind::Sound, .name = "WinMusic", .active = false, .sound = Cue::Win},
                             {.kind = Kind::Sound, .name = "LoseMusic", .active = false, .sound = Cue::Lose},
                         });
}

} // namespace

void AddResultPanel(engine::SceneBuilder& builder, const content::Language& language) {
    // language is held by reference here too and must outlive the lambda.
    PlaceForCanvas(builder,
                   [&language](engine::CanvasSize canvas) { return ResultWidgets(language, canvas); });
}

// The board gets pointers and owns nothing, so the widgets and language have to outlive its use of
// them. AddRoundBoard and AddResultPanel must have run, and GuessLabel, which neither of them
// makes, must be in the scene too.
void BindRoundBoard(engine::SceneBuilder& builder, const content::Language& language,
                    rounds::RoundBoard& board) {
    board.winorlose = &builder.Label("ResultLabel");
    board.txtBox = &builder.Label("GuessLabel");
    board.WinOrLosePanel = &builder.Object("ResultPanel");
    board.descriptionTXT = &builder.Label("HintLabel");
    board.reward = &builder.ButtonOf("HintButton");
    // BoardWidgets makes WrongLetter1 to WrongLetter6, so wrongcharacter must have no more than
    // six entries.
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

// One handler serves the title row and the result panel, so a new round starts the same way from
// both; the widgets of both must be added before this call.
void OnNewRound(engine::SceneBuilder& builder, const std::function<void()>& handler) {
    builder.OnPress("NewRoundButton", handler);
    builder.OnPress("ResultNewRoundButton", handler);
}

// BindRoundKeys gives these same two names to Escape, so a rename has to reach both places.
void OnMenu(engine::SceneBuilder& builder, const std::function<void()>& handler) {
    builder.OnPress("MenuButton", handler);
    builder.OnPress("ResultMenuButton", handler);
}

} // namespace hangman::layout
