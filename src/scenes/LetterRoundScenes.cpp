// SPDX-License-Identifier: MIT
#include "scenes/LetterRoundScenes.hpp"

#include "content/Language.hpp"
#include "layout/KeyBindings.hpp"
#include "layout/RoundBoardLayout.hpp"
#include "layout/Widgets.hpp"
#include "menu/MainMenu.hpp"
#include "rounds/Keyboard.hpp"
#include "rounds/LetterKeys.hpp"
#include "scenes/RoundWiring.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace hangman::scenes {

namespace {

using Kind = layout::Widget::Kind;
using Style = view::StyleId;

constexpr float kKeyWidth = 32.0F;
constexpr float kKeyHeight = 48.0F;
constexpr float kKeyGap = 3.0F;
constexpr float kRowGap = 4.0F;
constexpr float kShiftWidth = 50.0F;
constexpr float kKeysTop = layout::kInputAreaTop + 56.0F;
constexpr float kKeysHeight = 3 * kKeyHeight + 2 * kRowGap;
// Landscape keys: at least 40 wide and 44 tall, as large as the right column allows.
constexpr float kNarrowestKey = 40.0F;
constexpr float kWidestKey = 48.0F;
constexpr float kShortestKey = 44.0F;
constexpr float kTallestKey = 60.0F;
constexpr float kGuessRowHeight = 44.0F;
constexpr float kGuessGap = 6.0F;
constexpr float kGuessBoxWidth = 84.0F;
constexpr float kSubmitWidth = 112.0F;
constexpr float kMargin = 8.0F;

std::string KeyName(char letter) { return std::string("Key_") + letter; }

char Capital(char letter) { return static_cast<char>(letter - 'a' + 'A'); }

// The box around the guess label: its object name, and whether it shows before the round starts.
struct GuessBox {
    std::string name;
    bool shownAtLoad = true;
};

// Where the guess box, the submit button and each key go.
struct KeyRow {
    std::string letters;
    bool withShift = false;
};

struct InputPlaces {
    engine::Rect guess{};
    engine::Rect submit{};
    engine::Rect keys{};
    engine::Rect shift{};
    std::vector<engine::Rect> letterKeys{}; // in keyboard order
    std::size_t shiftBefore = 0; // the letter key that the shift key comes before, in reading order
};

// As the language's phone keyboard, upright.
InputPlaces UprightPlaces(const content::Language& language, engine::Rect area) {
    const float down = area.y - layout::kInputAreaTop;
    InputPlaces places{.guess = {92, layout::kInputAreaTop + down, 84, 48},
                       .submit = {184, layout::kInputAreaTop + down, 112, 48},
                       .keys = {0, kKeysTop + down, engine::kCanvasWidth, kKeysHeight}};
    for (std::size_t row = 0; row < language.keyboard.size(); ++row) {
        const std::string_view letters = language.keyboard[row];
        const bool withShift = row == language.keyboard.size() - 1;
        const float rowWidth = static_cast<float>(letters.size()) * (kKeyWidth + kKeyGap) - kKeyGap +
                               (withShift ? kShiftWidth + kKeyGap : 0.0F);
        float x = (engine::kCanvasWidth - rowWidth) / 2.0F;
        const float y = kKeysTop + down + static_cast<float>(row) * (kKeyHeight + kRowGap);
        if (withShift) {
            places.shift = {x, y, kShiftWidth, kKeyHeight};
            places.shiftBefore = places.letterKeys.size();
            x += kShiftWidth + kKeyGap;
        }
        for (std::size_t i = 0; i < letters.size(); ++i) {
            places.letterKeys.push_back({x, y, kKeyWidth, kKeyHeight});
            x += kKeyWidth + kKeyGap;
        }
    }
    return places;
}

// The language's rows where the column has room for them; otherwise its letters in keyboard order, as
// many a row as fit, with the shift key first in the last row.
std::vector<KeyRow> LandscapeRows(const content::Language& language, std::size_t perRow) {
    std::vector<KeyRow> rows;
    std::size_t widest = 0;
    std::string letters;
    for (std::string_view row : language.keyboard) {
        widest = std::max(widest, row.size());
        letters += row;
        rows.push_back({std::string(row)});
    }
    rows.back().withShift = true;
    if (widest <= perRow && rows.back().letters.size() + 1 <= perRow) {
        return rows;
    }
    rows.clear();
    for (std::size_t first = 0; first < letters.size(); first += perRow) {
        rows.push_back({letters.substr(first, perRow)});
    }
    if (rows.back().letters.size() + 1 > perRow) {
        rows.push_back({});
    }
    rows.back().withShift = true;
    return rows;
}

// Landscape: the guess box and the submit button in a row under the word, the keys below them.
InputPlaces LandscapePlaces(const content::Language& language, engine::Rect area) {
    const float room = area.w - 2 * kMargin;
    const auto perRow = static_cast<std::size_t>((room + kKeyGap) / (kNarrowestKey + kKeyGap) + 0.001F);
    const std::vector<KeyRow> rows = LandscapeRows(language, std::max<std::size_t>(perRow, 1));
    std::size_t widest = 0;
    for (const KeyRow& row : rows) {
        widest = std::max(widest, row.letters.size() + (row.withShift ? 1 : 0));
    }
    const float columns = static_cast<float>(widest);
    const float keyWidth = std::min(kWidestKey, (room + kKeyGap) / columns - kKeyGap);
    const float keysRoom = area.h - kMargin - kGuessRowHeight - kGuessGap;
    const float rowCount = static_cast<float>(rows.size());
    const float keyHeight =
        std::clamp((keysRoom - (rowCount - 1) * kRowGap) / rowCount, kShortestKey, kTallestKey);
    const float keysHeight = rowCount * keyHeight + (rowCount - 1) * kRowGap;
    // What the keys leave of the column's height goes above and below the guess row and the keys alike.
    const float top = area.y + std::max(0.0F, (keysRoom - keysHeight) / 2);
    const float keysTop = top + kGuessRowHeight + kGuessGap;
    const float guessX = area.x + (area.w - kGuessBoxWidth - kMargin - kSubmitWidth) / 2;
    InputPlaces places{.guess = {guessX, top, kGuessBoxWidth, kGuessRowHeight},
                       .submit = {guessX + kGuessBoxWidth + kMargin, top, kSubmitWidth, kGuessRowHeight},
                       .keys = {area.x, keysTop, area.w, keysHeight}};
    // Keys go in the language's keyboard order, whatever the rows.
    std::vector<engine::Rect> byRow;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const float count = static_cast<float>(rows[row].letters.size() + (rows[row].withShift ? 1 : 0));
        float x = area.x + (area.w - (count * (keyWidth + kKeyGap) - kKeyGap)) / 2;
        const float y = keysTop + static_cast<float>(row) * (keyHeight + kRowGap);
        if (rows[row].withShift) {
            places.shift = {x, y, keyWidth, keyHeight};
            places.shiftBefore = places.letterKeys.size();
            x += keyWidth + kKeyGap;
        }
        for (std::size_t i = 0; i < rows[row].letters.size(); ++i) {
            places.letterKeys.push_back({x, y, keyWidth, keyHeight});
            x += keyWidth + kKeyGap;
        }
    }
    return places;
}

// The guess box with the guess label, the submit button, and the keyboard in two layers.
std::vector<layout::Widget> LetterInputWidgets(const content::Language& language, const GuessBox& guessBox,
                                               engine::CanvasSize canvas) {
    const content::BoardTexts& texts = language.board;
    const engine::Rect area = layout::InputArea(canvas);
    const InputPlaces places =
        canvas.Landscape() ? LandscapePlaces(language, area) : UprightPlaces(language, area);
    std::vector<layout::Widget> widgets{
        {.name = guessBox.name,
         .rect = places.guess,
         .style = Style::GuessBox,
         .active = guessBox.shownAtLoad,
         .role = platform::Role::None},
        // Where a screen reader's user types the letter, whatever mode the reader is in.
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .parent = guessBox.name,
         .rect = places.guess,
         .style = Style::Guess,
         .role = platform::Role::Textbox,
         .accessibleName = platform::Text(language.access.guess)},
        // The guess box itself clears the picked letter; it draws nothing of its own.
        {.kind = Kind::Button,
         .name = "ClearGuessButton",
         .parent = guessBox.name,
         .rect = places.guess,
         .active = false,
         .accessibleName = platform::Text(language.access.clearGuess)},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = places.submit,
         .style = Style::PrimaryButton,
         .text = platform::Text(texts.submit)},
        {.name = "SmallLetterKeys", .rect = places.keys, .keyboardLayer = true},
        {.name = "CapitalLetterKeys", .rect = places.keys, .active = false, .keyboardLayer = true},
    };
    const layout::Widget shift{.kind = Kind::Button,
                               .name = "ShiftButton",
                               .rect = places.shift,
                               .style = Style::ShiftKey,
                               .text = platform::Text(texts.shift),
                               .accessibleName = platform::Text(language.access.shift)};
    std::size_t key = 0;
    for (std::string_view row : language.keyboard) {
        for (char letter : row) {
            if (key == places.shiftBefore) {
                widgets.push_back(shift);
            }
            const engine::Rect rect = places.letterKeys.at(key++);
            widgets.push_back({.kind = Kind::Button,
                               .name = KeyName(letter),
                               .parent = "SmallLetterKeys",
                               .rect = rect,
                               .style = Style::Key,
                               .text = platform::Text(1, static_cast<char16_t>(letter))});
            widgets.push_back({.kind = Kind::Button,
                               .name = KeyName(Capital(letter)),
                               .parent = "CapitalLetterKeys",
                               .rect = rect,
                               .style = Style::Key,
                               .text = platform::Text(1, static_cast<char16_t>(Capital(letter))),
                               .accessibleName = platform::Filled(
                                   language.access.capital, u"letter",
                                   platform::Text(1, static_cast<char16_t>(Capital(letter)))),
                               .accessKey = KeyName(letter)});
        }
    }
    if (key == places.shiftBefore) {
        widgets.push_back(shift);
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
    layout::AddRoundBoard(builder, language, language.board.letterHelp, language.access.letterHelp);
    layout::PlaceForCanvas(builder, [&language, guessBox](engine::CanvasSize canvas) {
        return LetterInputWidgets(language, guessBox, canvas);
    });
    layout::AddResultPanel(builder, language);

    auto& round = addRound(builder, services);
    auto& keyboard = builder.AddController<rounds::Keyboard>();
    auto& keys = builder.AddController<rounds::LetterKeys>();
    auto& mainMenu = builder.AddController<menu::MainMenu>();

    keyboard.btnCharacter = &builder.Label("GuessLabel");
    keys.guessLabel = &builder.Label("GuessLabel");
    keys.smallLetters = &builder.Object("SmallLetterKeys");
    keys.capitalLetters = &builder.Object("CapitalLetterKeys");
    keys.shiftKey = &builder.Object("ShiftButton");
    keys.board = &round.Board();
    keys.speech = &language.access;
    keys.guessBox = &builder.Object(guessBox.name);
    keys.helpLine = &builder.Label("HelpLabel");
    keys.pickFirst = platform::Red(language.board.pickFirst);
    keys.alreadyTried = platform::Red(language.board.alreadyTried);
    keys.clearButton = &builder.Object("ClearGuessButton");
    builder.OnPress("ClearGuessButton", [&keys] { keys.ClearGuess(); });
    builder.GetScene().BindKey(platform::Key::Backspace, {"ClearGuessButton"});

    for (std::string_view row : language.keyboard) {
        for (char small : row) {
            for (char letter : {small, Capital(small)}) {
                const platform::Text text(1, static_cast<char16_t>(letter));
                const std::string name = KeyName(letter);
                keys.keys[text] = &builder.ButtonOf(name);
                builder.OnPress(name, [&keyboard, text] { keyboard.alphabetFunction(text); });
                builder.OnPress(name, [&keys] { keys.AfterLetter(); });
                layout::BindLetterKey(builder.GetScene(), letter, name);
            }
        }
    }
    // A used key is switched off: typed on a keyboard, its letter is said to have been tried.
    builder.GetScene().OnSwitchedOffKey([&keys](engine::ObjectNode& button) {
        for (const auto& [letter, key] : keys.keys) {
            if (&key->Owner() == &button) {
                keys.AlreadyTried(letter);
                return;
            }
        }
    });
    builder.OnPress("ShiftButton", [&keys] { keys.Shift(); });
    // The key is marked before the submission empties the guess label.
    builder.OnPress("SubmitButton", [&keys] { keys.MarkSubmittedGuess(); });
    WireRoundControls(builder, services, language, content::RoundKind::Letters, round, mainMenu);
    layout::OnNewRound(builder, [&keys] { keys.ClearMarks(); });
    if (language.guessBoxIsGameAnswer) {
        round.gameAnswer = &builder.Object(guessBox.name);
    }
}

} // namespace hangman::scenes
