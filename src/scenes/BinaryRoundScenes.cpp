#include "scenes/BinaryRoundScenes.hpp"

#include "binary/BinaryGame.hpp"
#include "binary/CodeCard.hpp"
#include "binary/CodeTable.hpp"
#include "content/Language.hpp"
#include "menu/MainMenu.hpp"
#include "rounds/Readings.hpp"
#include "scenes/RoundBoardLayout.hpp"
#include "scenes/RoundWiring.hpp"
#include "scenes/Widgets.hpp"

#include <string>

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;
using Cue = view::SoundCue;
using engine::Anchor;

constexpr float kDigitKeysTop = kInputAreaTop + 108.0F;
constexpr float kDigitKeyHeight = 96.0F;

// The code being typed with its progress, the format-error line, the digit keys, delete and submit, and
// the button of the code card.
std::vector<Widget> BinaryInputWidgets(const content::Language& language) {
    const content::BoardTexts& texts = language.board;
    return {
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .rect = {16, kInputAreaTop, 232, 48},
         .style = Style::Code,
         .anchor = Anchor::Bottom},
        {.kind = Kind::Button,
         .name = "CodeCardButton",
         .rect = {256, kInputAreaTop, 88, 48},
         .style = Style::BarButton,
         .text = language.codeEntry.codes,
         .anchor = Anchor::Bottom},
        {.kind = Kind::Text,
         .name = "CodeProgressLabel",
         .rect = {16, kInputAreaTop + 50, 232, 24},
         .style = Style::Caption,
         .anchor = Anchor::Bottom},
        {.kind = Kind::Text,
         .name = "IncorrectInputLabel",
         .rect = {16, kInputAreaTop + 74, 328, 30},
         .style = Style::Error,
         .anchor = Anchor::Bottom},
        {.kind = Kind::Button,
         .name = "Key_0",
         .rect = {16, kDigitKeysTop, 76, kDigitKeyHeight},
         .style = Style::DigitKey,
         .text = u"0",
         .anchor = Anchor::Bottom},
        {.kind = Kind::Button,
         .name = "Key_1",
         .rect = {100, kDigitKeysTop, 76, kDigitKeyHeight},
         .style = Style::DigitKey,
         .text = u"1",
         .anchor = Anchor::Bottom},
        {.kind = Kind::Button,
         .name = "DeleteButton",
         .rect = {184, kDigitKeysTop, 64, kDigitKeyHeight},
         .style = Style::Key,
         .text = language.codeEntry.deleteDigit,
         .anchor = Anchor::Bottom,
         .accessibleName = language.access.deleteDigit},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = {256, kDigitKeysTop, 88, kDigitKeyHeight},
         .style = Style::PrimaryButton,
         .text = texts.submit,
         .anchor = Anchor::Bottom},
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

std::vector<Widget> CodeCardWidgets(const content::Language& language) {
    constexpr std::size_t kRows = 13;
    constexpr float kTop = 116;
    constexpr float kHeight = 272;
    std::vector<Widget> widgets = DialogWidgets({.panel = "CodeCardPanel",
                                                 .card = "CodeCard",
                                                 .cardRect = {20, 64, 320, 456},
                                                 .accessibleName = language.codeEntry.cardTitle},
                                                {
                                                    {.kind = Kind::Text,
                                                     .name = "CodeCardTitle",
                                                     .parent = "CodeCard",
                                                     .rect = {36, 76, 288, 36},
                                                     .style = Style::Title,
                                                     .text = language.codeEntry.cardTitle},
                                                    {.kind = Kind::Button,
                                                     .name = "CodeCardCloseButton",
                                                     .parent = "CodeCard",
                                                     .rect = {36, 456, 288, 48},
                                                     .style = Style::Button,
                                                     .text = language.codeEntry.close},
                                                });
    // Two columns of letters and their codes, A to M and N to Z.
    for (std::size_t column = 0; column < 2; ++column) {
        const float left = 44 + static_cast<float>(column) * 148;
        const std::string side = column == 0 ? "Left" : "Right";
        widgets.push_back({.kind = Kind::Text,
                           .name = "CodeCardLetters" + side,
                           .parent = "CodeCard",
                           .rect = {left, kTop, 28, kHeight},
                           .style = Style::CodeCardLetter,
                           .text = CodeColumn(column * kRows, kRows, false),
                           .accessibleName = CodeReadings(column * kRows, kRows)});
        widgets.push_back({.kind = Kind::Text,
                           .name = "CodeCardCodes" + side,
                           .parent = "CodeCard",
                           .rect = {left + 28, kTop, 112, kHeight},
                           .style = Style::CodeCard,
                           .text = CodeColumn(column * kRows, kRows, true),
                           .role = platform::Role::None});
    }
    return widgets;
}

} // namespace

void BuildBinaryRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::Language& language, AddBinaryGame addRound) {
    AddRoundBoard(builder, language, language.board.codeHelp);
    Place(builder, BinaryInputWidgets(language));
    AddResultPanel(builder, language);
    Place(builder, CodeCardWidgets(language));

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
