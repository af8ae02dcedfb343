#include "scenes/LetterRoundScenes.hpp"

#include "menu/MainMenu.hpp"
#include "rounds/Keyboard.hpp"
#include "rounds/LetterKeys.hpp"
#include "rounds/MainGameHuScript.hpp"
#include "rounds/MainGameScript.hpp"
#include "scenes/KeyBindings.hpp"
#include "scenes/RoundBoardLayout.hpp"
#include "scenes/RoundWiring.hpp"
#include "scenes/Widgets.hpp"

#include <array>
#include <string>
#include <string_view>

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;

constexpr std::array<std::string_view, 3> kKeyRows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr float kKeyWidth = 32.0F;
constexpr float kKeyHeight = 44.0F;
constexpr float kKeyGap = 3.0F;
constexpr float kShiftWidth = 50.0F;
constexpr float kKeysTop = kInputAreaTop + 60.0F;

std::string KeyName(char letter) { return std::string("Key_") + letter; }

char Capital(char letter) { return static_cast<char>(letter - 'a' + 'A'); }

// The guess box with the guess label, the submit button, and the keyboard in two layers.
std::vector<Widget> LetterInputWidgets(const BoardTexts& texts, const std::string& guessBox,
                                       bool guessBoxShown) {
    std::vector<Widget> widgets{
        {.name = guessBox,
         .rect = {92, kInputAreaTop, 84, 48},
         .style = "guess-box",
         .active = guessBoxShown},
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .parent = guessBox,
         .rect = {92, kInputAreaTop, 84, 48},
         .style = "guess"},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = {184, kInputAreaTop, 112, 48},
         .style = "primary-button",
         .text = texts.submit},
        {.name = "SmallLetterKeys", .rect = {0, kKeysTop, engine::kCanvasWidth, 148}, .keyboardLayer = true},
        {.name = "CapitalLetterKeys",
         .rect = {0, kKeysTop, engine::kCanvasWidth, 148},
         .active = false,
         .keyboardLayer = true},
    };
    for (std::size_t row = 0; row < kKeyRows.size(); ++row) {
        const std::string_view letters = kKeyRows[row];
        const bool withShift = row == kKeyRows.size() - 1;
        const float rowWidth = static_cast<float>(letters.size()) * (kKeyWidth + kKeyGap) - kKeyGap +
                               (withShift ? kShiftWidth + kKeyGap : 0.0F);
        float x = (engine::kCanvasWidth - rowWidth) / 2.0F;
        const float y = kKeysTop + static_cast<float>(row) * (kKeyHeight + 4.0F);
        if (withShift) {
            widgets.push_back({.kind = Kind::Button,
                               .name = "ShiftButton",
                               .rect = {x, y, kShiftWidth, kKeyHeight},
                               .style = "shift-key",
                               .text = texts.shift});
            x += kShiftWidth + kKeyGap;
        }
        for (char letter : letters) {
            const engine::Rect rect{x, y, kKeyWidth, kKeyHeight};
            widgets.push_back({.kind = Kind::Button,
                               .name = KeyName(letter),
                               .parent = "SmallLetterKeys",
                               .rect = rect,
                               .style = "key",
                               .text = platform::Text(1, static_cast<char16_t>(letter))});
            widgets.push_back({.kind = Kind::Button,
                               .name = KeyName(Capital(letter)),
                               .parent = "CapitalLetterKeys",
                               .rect = rect,
                               .style = "key",
                               .text = platform::Text(1, static_cast<char16_t>(Capital(letter)))});
            x += kKeyWidth + kKeyGap;
        }
    }
    return widgets;
}

template <class Round>
Round& BuildLetterRound(engine::SceneBuilder& builder, const SceneServices& services, const BoardTexts& texts,
                        const std::string& guessBox, bool guessBoxShown) {
    AddRoundBoard(builder, texts);
    Place(builder, LetterInputWidgets(texts, guessBox, guessBoxShown));
    AddResultPanel(builder, texts);

    auto& round = builder.AddController<Round>(services.ads, services.adUnits);
    auto& keyboard = builder.AddController<rounds::Keyboard>();
    auto& keys = builder.AddController<rounds::LetterKeys>();
    auto& mainMenu = builder.AddController<menu::MainMenu>();

    keyboard.btnCharacter = &builder.Label("GuessLabel");
    keys.guessLabel = &builder.Label("GuessLabel");
    keys.smallLetters = &builder.Object("SmallLetterKeys");
    keys.capitalLetters = &builder.Object("CapitalLetterKeys");

    for (std::string_view row : kKeyRows) {
        for (char small : row) {
            for (char letter : {small, Capital(small)}) {
                const platform::Text text(1, static_cast<char16_t>(letter));
                const std::string name = KeyName(letter);
                keys.keys[text] = &builder.ButtonOf(name);
                builder.OnPress(name, [&keyboard, text] { keyboard.alphabetFunction(text); });
                builder.OnPress(name, [&keys] { keys.AfterLetter(); });
                BindLetterKey(builder.GetScene(), letter, name);
            }
        }
    }
    builder.OnPress("ShiftButton", [&keys] { keys.Shift(); });
    // The key is marked before the submission empties the guess label.
    builder.OnPress("SubmitButton", [&keys] { keys.MarkSubmittedGuess(); });
    WireRoundControls(builder, services, round, mainMenu);
    OnNewRound(builder, [&keys] { keys.ClearMarks(); });
    return round;
}

} // namespace

void BuildEnglishLetterRound(engine::SceneBuilder& builder, const SceneServices& services) {
    BuildLetterRound<rounds::MainGameScript>(builder, services, kEnglishBoardTexts, "GuessBox", true);
}

void BuildHungarianLetterRound(engine::SceneBuilder& builder, const SceneServices& services) {
    // The Hungarian round's gameAnswer is the guess box; the scene keeps it hidden until the round starts.
    auto& round = BuildLetterRound<rounds::MainGameHuScript>(builder, services, kHungarianBoardTexts,
                                                             "GameAnswer", false);
    round.gameAnswer = &builder.Object("GameAnswer");
}

} // namespace hangman::scenes
