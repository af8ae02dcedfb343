// SPDX-License-Identifier: MIT
#include "scenes/BinaryRoundScenes.hpp"

#include "binary/BinaryGame.hpp"
#include "binary/CodeCard.hpp"
#include "binary/CodeTable.hpp"
#include "content/Language.hpp"
#include "layout/RoundBoardLayout.hpp"
#include "layout/Widgets.hpp"
#include "menu/MainMenu.hpp"
#include "rounds/Readings.hpp"
#include "scenes/RoundWiring.hpp"

#include <algorithm>
#include <string>

namespace hangman::scenes {

namespace {

using Kind = layout::Widget::Kind;
using Style = view::StyleId;
using Cue = view::SoundCue;

constexpr float kDigitKeysTop = layout::kInputAreaTop + 108.0F;
constexpr float kDigitKeyHeight = 96.0F;
constexpr float kTallestDigitKey = 120.0F;
constexpr float kDrawnLeft = 16.0F;
constexpr float kDrawnWidth = 328.0F;
constexpr float kMargin = 8.0F;
constexpr float kWordButtonWidth = 88.0F;

// The code being typed with its progress, the format-error line, the digit keys, delete and submit, and
// the button of the code card. Drawn for the upright canvas from x 16 to 344; in a wider or narrower
// area the buttons with words keep their width and the code and the digit keys give or take the rest.
std::vector<layout::Widget> BinaryInputWidgets(const content::Language& language, engine::CanvasSize canvas) {
    const content::BoardTexts& texts = language.board;
    const engine::Rect area = layout::InputArea(canvas);
    const float keyHeight =
        canvas.Landscape()
            ? std::min(kTallestDigitKey, area.h - kMargin - (kDigitKeysTop - layout::kInputAreaTop))
            : kDigitKeyHeight;
    // In landscape, what the keys leave of the column's height goes above and below the input alike.
    const float spare = area.h - kMargin - (kDigitKeysTop - layout::kInputAreaTop) - keyHeight;
    const float down = area.y - layout::kInputAreaTop + (canvas.Landscape() ? spare / 2 : 0.0F);
    const float left = canvas.Landscape() ? area.x + kMargin : kDrawnLeft;
    const float room = canvas.Landscape() ? area.w - 2 * kMargin : kDrawnWidth;
    const float right = left + room;
    const float keysTop = kDigitKeysTop + down;
    // 0, 1 and delete share what submit leaves, as 76 : 76 : 64 upright.
    const float digits = (room - kWordButtonWidth - 3 * kMargin) / (76 + 76 + 64);
    const float one = left + 76 * digits + kMargin;
    const float del = one + 76 * digits + kMargin;
    return {
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .rect = {left, layout::kInputAreaTop + down, room - kWordButtonWidth - kMargin, 48},
         .style = Style::Code},
        {.kind = Kind::Button,
         .name = "CodeCardButton",
         .rect = {right - kWordButtonWidth, layout::kInputAreaTop + down, kWordButtonWidth, 48},
         .style = Style::BarButton,
         .text = platform::Text(language.codeEntry.codes)},
        {.kind = Kind::Text,
         .name = "CodeProgressLabel",
         .rect = {left, layout::kInputAreaTop + 50 + down, room - kWordButtonWidth - kMargin, 24},
         .style = Style::Caption},
        {.kind = Kind::Text,
         .name = "IncorrectInputLabel",
         .rect = {left, layout::kInputAreaTop + 74 + down, room, 30},
         .style = Style::Error},
        {.kind = Kind::Button,
         .name = "Key_0",
         .rect = {left, keysTop, 76 * digits, keyHeight},
         .style = Style::DigitKey,
         .text = u"0"},
        {.kind = Kind::Button,
         .name = "Key_1",
         .rect = {one, keysTop, 76 * digits, keyHeight},
         .style = Style::DigitKey,
         .text = u"1"},
        {.kind = Kind::Button,
         .name = "DeleteButton",
         .rect = {del, keysTop, 64 * digits, keyHeight},
         .style = Style::Key,
         .text = platform::Text(language.codeEntry.deleteDigit),
         .accessibleName = platform::Text(language.access.deleteDigit)},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = {right - kWordButtonWidth, keysTop, kWordButtonWidth, keyHeight},
         .style = Style::PrimaryButton,
         .text = platform::Text(texts.submit)},
        {.kind = Kind::Sound, .name = "GameMusic", .active = false, .sound = Cue::Music},
    };
}

// The letters of a column of the code card with their codes, as a screen reader reads them: the
// letter, then its digits one by one.
platform::Text CodeReadings(std::size_t first, std::size_t count) {
    platform::Text reading;
    for (std::size_t i = first; i < first + count && i < binary::kCapitalCodes.size(); ++i) {
        const binary::CodeEntry& entry = binary::kCapitalCodes[i];
        reading += reading.empty() ? u"" : u"; ";
        reading += entry.letter;
        reading += u' ';
        reading += rounds::SpelledDigits(entry.code);
    }
    return reading;
}

// One column of the code card: the letters, or their codes, from first on.
platform::Text CodeColumn(std::size_t first, std::size_t count, bool codes) {
    platform::Text column;
    for (std::size_t i = first; i < first + count && i < binary::kCapitalCodes.size(); ++i) {
        const binary::CodeEntry& entry = binary::kCapitalCodes[i];
        if (!column.empty()) {
            column += u'\n';
        }
        column += codes ? platform::Text(entry.code) : platform::Text(1, entry.letter);
    }
    return column;
}

// Where the code card's parts go on a canvas: upright the title, the two columns and the close button
// from top to bottom.
struct CodeCardPlaces {
    engine::Rect card{20, 64, 320, 456};
    engine::Rect title{36, 76, 288, 36};
    engine::Rect close{36, 456, 288, 48};
    float columnsLeft = 44;
    float columnsTop = 116;
};

// In landscape the card keeps clear of the banner's row and the close button stands beside the columns.
CodeCardPlaces CodeCardPlacesFor(engine::CanvasSize canvas) {
    if (!canvas.Landscape()) {
        return {};
    }
    constexpr float kWidth = 504;
    const float x = (canvas.width - kWidth) / 2;
    const float top = layout::kTitleRowTop - 4;
    return {.card = {x, top, kWidth, canvas.height - top - 2},
            .title = {x + 16, top + 2, kWidth - 32, 32},
            .close = {x + 320, canvas.height - 58, 168, 48},
            .columnsLeft = x + 16,
            .columnsTop = top + 34};
}

std::vector<layout::Widget> CodeCardWidgets(const content::Language& language, engine::CanvasSize canvas) {
    constexpr std::size_t kRows = 13;
    constexpr float kHeight = 272;
    const CodeCardPlaces places = CodeCardPlacesFor(canvas);
    std::vector<layout::Widget> widgets =
        layout::DialogWidgets({.panel = "CodeCardPanel",
                               .card = "CodeCard",
                               .cardRect = places.card,
                               .accessibleName = platform::Text(language.codeEntry.cardTitle),
                               .canvasWidth = canvas.width},
                              {
                                  {.kind = Kind::Text,
                                   .name = "CodeCardTitle",
                                   .parent = "CodeCard",
                                   .rect = places.title,
                                   .style = Style::Title,
                                   .text = platform::Text(language.codeEntry.cardTitle)},
                                  {.kind = Kind::Button,
                                   .name = "CodeCardCloseButton",
                                   .parent = "CodeCard",
                                   .rect = places.close,
                                   .style = Style::Button,
                                   .text = platform::Text(language.codeEntry.close)},
                              });
    // Two columns of letters and their codes, A to M and N to Z.
    for (std::size_t column = 0; column < 2; ++column) {
        const float left = places.columnsLeft + static_cast<float>(column) * 148;
        const std::string side = column == 0 ? "Left" : "Right";
        widgets.push_back({.kind = Kind::Text,
                           .name = "CodeCardLetters" + side,
                           .parent = "CodeCard",
                           .rect = {left, places.columnsTop, 28, kHeight},
                           .style = Style::CodeCardLetter,
                           .text = CodeColumn(column * kRows, kRows, false),
                           .accessibleName = CodeReadings(column * kRows, kRows)});
        widgets.push_back({.kind = Kind::Text,
                           .name = "CodeCardCodes" + side,
                           .parent = "CodeCard",
                           .rect = {left + 28, places.columnsTop, 112, kHeight},
                           .style = Style::CodeCard,
                           .text = CodeColumn(column * kRows, kRows, true),
                           .role = platform::Role::None});
    }
    return widgets;
}

} // namespace

void BuildBinaryRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::Language& language, AddBinaryGame addRound) {
    layout::AddRoundBoard(builder, language, language.board.codeHelp);
    layout::PlaceForCanvas(
        builder, [&language](engine::CanvasSize canvas) { return BinaryInputWidgets(language, canvas); });
    layout::AddResultPanel(builder, language);
    layout::PlaceForCanvas(
        builder, [&language](engine::CanvasSize canvas) { return CodeCardWidgets(language, canvas); });

    auto& round = addRound(builder, services);
    auto& mainMenu = builder.AddController<menu::MainMenu>();
    auto& codeCard = builder.AddController<binary::CodeCard>();

    // The code label and the guess label are one label, so the typed code is what a submission decodes.
    round.Round().btnCharacter = &builder.Label("GuessLabel");
    round.Round().incorrectInput = &builder.Label("IncorrectInputLabel");
    round.Round().gameMusic = &builder.Object("GameMusic");
    round.Round().codeProgress = &builder.Label("CodeProgressLabel");
    codeCard.card = &builder.Object("CodeCardPanel");
    for (const platform::Key digit : {platform::Key{'0'}, platform::Key{'1'}}) {
        const std::string digitName = platform::KeyName(digit);
        const platform::Text argument = platform::FromUtf8(digitName);
        const std::string name = "Key_" + digitName;
        builder.OnPress(name, [&round, argument] { round.alphabetFunction(argument); });
        builder.GetScene().BindKey(digit, {name});
    }
    builder.OnPress("DeleteButton", [&round] { round.DeleteDigit(); });
    builder.OnPress("CodeCardButton", [&codeCard] { codeCard.Open(); });
    builder.OnPress("CodeCardCloseButton", [&codeCard] { codeCard.Close(); });
    WireRoundControls(builder, services, language, content::RoundKind::Binary, round, mainMenu);
    builder.GetScene().BindKey(platform::Key::Backspace, {"DeleteButton"});
    // Escape closes the code card first, then goes to the menu.
    builder.GetScene().BindKey(platform::Key::Escape,
                               {"CodeCardCloseButton", "MenuButton", "ResultMenuButton"});
}

} // namespace hangman::scenes
