#include "scenes/LetterRoundScenes.hpp"

#include "content/Language.hpp"
#include "menu/MainMenu.hpp"
#include "rounds/Keyboard.hpp"
#include "rounds/LetterKeys.hpp"
#include "scenes/KeyBindings.hpp"
#include "scenes/RoundBoardLayout.hpp"
#include "scenes/RoundWiring.hpp"
#include "scenes/Widgets.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;

constexpr float kKeyWidth = 32.0F;
constexpr float kKeyHeight = 48.0F;
constexpr float kKeyGap = 3.0F;
constexpr float kRowGap = 4.0F;
constexpr float kShiftWidth = 50.0F;
constexpr float kKeysTop = kInputAreaTop + 56.0F;
constexpr float kKeysHeight = 3 * kKeyHeight + 2 * kRowGap;

std::string KeyName(char letter) { return std::string("Key_") + letter; }

char Capital(char letter) { return static_cast<char>(letter - 'a' + 'A'); }

// The box around the guess label: its object name, and whether it shows before the round starts.
struct GuessBox {
    std::string name;
    bool shownAtLoad = true;
};

// The guess box with the guess label, the submit button, and the keyboard in two layers.
std::vector<Widget> LetterInputWidgets(const content::Language& language, const GuessBox& guessBox) {
    const content::BoardTexts& texts = language.board;
    std::size_t keyCount = 0;
    for (const std::string_view row : language.keyboard) {
        keyCount += row.size();
    }
    std::vector<Widget> widgets;
    // The six below, the shift key, and a small and a capital key for each letter.
    widgets.reserve(7 + 2 * keyCount);
    Widget fixed[]{
        {.name = guessBox.name,
         .rect = {92, kInputAreaTop, 84, 48},
         .style = Style::GuessBox,
         .active = guessBox.shownAtLoad,
         .anchor = engine::Anchor::Bottom,
         .role = platform::Role::None},
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .parent = guessBox.name,
         .rect = {92, kInputAreaTop, 84, 48},
         .style = Style::Guess},
        // The guess box itself clears the picked letter; it draws nothing of its own.
        {.kind = Kind::Button,
         .name = "ClearGuessButton",
         .parent = guessBox.name,
         .rect = {92, kInputAreaTop, 84, 48},
         .active = false,
         .accessibleName = language.access.clearGuess},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = {184, kInputAreaTop, 112, 48},
         .style = Style::PrimaryButton,
         .text = texts.submit,
         .anchor = engine::Anchor::Bottom},
        {.name = "SmallLetterKeys",
         .rect = {0, kKeysTop, engine::kCanvasWidth, kKeysHeight},
         .keyboardLayer = true,
         .anchor = engine::Anchor::Bottom},
        {.name = "CapitalLetterKeys",
         .rect = {0, kKeysTop, engine::kCanvasWidth, kKeysHeight},
         .active = false,
         .keyboardLayer = true,
         .anchor = engine::Anchor::Bottom},
    };
    std::move(std::begin(fixed), std::end(fixed), std::back_inserter(widgets));
    for (std::size_t row = 0; row < language.keyboard.size(); ++row) {
        const std::string_view letters = language.keyboard[row];
        const bool withShift = row == language.keyboard.size() - 1;
        const float rowWidth = static_cast<float>(letters.size()) * (kKeyWidth + kKeyGap) - kKeyGap +
                               (withShift ? kShiftWidth + kKeyGap : 0.0F);
        float x = (engine::kCanvasWidth - rowWidth) / 2.0F;
        const float y = kKeysTop + static_cast<float>(row) * (kKeyHeight + kRowGap);
        if (withShift) {
            widgets.push_back({.kind = Kind::Button,
                               .name = "ShiftButton",
                               .rect = {x, y, kShiftWidth, kKeyHeight},
                               .style = Style::ShiftKey,
                               .text = texts.shift,
                               .anchor = engine::Anchor::Bottom,
                               .accessibleName = language.access.shift});
            x += kShiftWidth + kKeyGap;
        }
        for (char letter : letters) {
            const engine::Rect rect{x, y, kKeyWidth, kKeyHeight};
            widgets.push_back({.kind = Kind::Button,
                               .name = KeyName(letter),
                               .parent = "SmallLetterKeys",
                               .rect = rect,
                               .style = Style::Key,
                               .text = platform::Text(1, static_cast<char16_t>(letter))});
            widgets.push_back(
                {.kind = Kind::Button,
                 .name = KeyName(Capital(letter)),
                 .parent = "CapitalLetterKeys",
                 .rect = rect,
                 .style = Style::Key,
                 .text = platform::Text(1, static_cast<char16_t>(Capital(letter))),
                 .accessibleName = platform::Filled(
                     language.access.capital, platform::Text(1, static_cast<char16_t>(Capital(letter)))),
                 .accessKey = KeyName(letter)});
            x += kKeyWidth + kKeyGap;
        }
    }
    return widgets;
}

} // namespace

void BuildLetterRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::Language& language, AddLetterGame addRound) {
    // Where the guess box is the round's gameAnswer, the scene keeps it hidden until the round starts.
    const GuessBox guessBox = language.guessBoxIsGameAnswer
                                  ? GuessBox{.name = "GameAnswer", .shownAtLoad = false}
                                  : GuessBox{.name = "GuessBox"};
    AddRoundBoard(builder, language, language.board.letterHelp);
    Place(builder, LetterInputWidgets(language, guessBox));
    AddResultPanel(builder, language);

    auto& round = addRound(builder, services);
    auto& keyboard = builder.AddController<rounds::Keyboard>();
    auto& keys = builder.AddController<rounds::LetterKeys>();
    auto& mainMenu = builder.AddController<menu::MainMenu>();

    keyboard.btnCharacter = &builder.Label("GuessLabel");
    keys.guessLabel = &builder.Label("GuessLabel");
    keys.smallLetters = &builder.Object("SmallLetterKeys");
    keys.capitalLetters = &builder.Object("CapitalLetterKeys");
    keys.board = &round.Board();
    keys.speech = &language.access;
    keys.guessBox = &builder.Object(guessBox.name);
    keys.helpLine = &builder.Label("HelpLabel");
    keys.pickFirst = language.board.pickFirst;
    keys.clearButton = &builder.Object("ClearGuessButton");
    builder.OnPress("ClearGuessButton", [&keys] { keys.ClearGuess(); });
    builder.GetScene().BindKey(platform::Key::Backspace, {"ClearGuessButton"});

    for (std::string_view row : language.keyboard) {
        for (char small : row) {
            for (char letter : {small, Capital(small)}) {
                const auto unit = static_cast<char16_t>(letter);
                const std::string name = KeyName(letter);
                engine::ButtonPart& button = builder.ButtonOf(name);
                keys.keys.insert_or_assign(platform::Text(1, unit), &button);
                button.AddHandler([&keyboard, unit] { keyboard.alphabetFunction(platform::Text(1, unit)); });
                button.AddHandler([&keys] { keys.AfterLetter(); });
                BindLetterKey(builder.GetScene(), letter, name);
            }
        }
    }
    builder.OnPress("ShiftButton", [&keys] { keys.Shift(); });
    // The key is marked before the submission empties the guess label.
    builder.OnPress("SubmitButton", [&keys] { keys.MarkSubmittedGuess(); });
    WireRoundControls(builder, services, language, content::RoundKind::Letters, round, mainMenu);
    OnNewRound(builder, [&keys] { keys.ClearMarks(); });
    if (language.guessBoxIsGameAnswer) {
        round.gameAnswer = &builder.Object(guessBox.name);
    }
}

} // namespace hangman::scenes
