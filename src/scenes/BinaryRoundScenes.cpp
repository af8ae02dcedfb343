#include "scenes/BinaryRoundScenes.hpp"

#include "binary/BinaryGame.hpp"
#include "binary/BinaryGameHu.hpp"
#include "content/Language.hpp"
#include "menu/MainMenu.hpp"
#include "scenes/RoundBoardLayout.hpp"
#include "scenes/RoundWiring.hpp"
#include "scenes/Widgets.hpp"

namespace hangman::scenes {

namespace {

using Kind = Widget::Kind;
using Style = view::StyleId;
using Cue = view::SoundCue;

constexpr float kDigitKeysTop = kInputAreaTop + 120.0F;
constexpr float kDigitKeyHeight = 80.0F;

// The code being typed, the format-error line, a line of help, two large digit keys and submit.
std::vector<Widget> BinaryInputWidgets(const content::BoardTexts& texts) {
    return {
        {.kind = Kind::Text,
         .name = "GuessLabel",
         .rect = {60, kInputAreaTop, 240, 48},
         .style = Style::Code},
        {.kind = Kind::Text,
         .name = "IncorrectInputLabel",
         .rect = {16, kInputAreaTop + 52, 328, 28},
         .style = Style::Error},
        {.kind = Kind::Text,
         .name = "CodeHelpLabel",
         .rect = {16, kInputAreaTop + 80, 328, 36},
         .style = Style::Caption,
         .text = texts.codeHelp},
        {.kind = Kind::Button,
         .name = "Key_0",
         .rect = {16, kDigitKeysTop, 104, kDigitKeyHeight},
         .style = Style::DigitKey,
         .text = u"0"},
        {.kind = Kind::Button,
         .name = "Key_1",
         .rect = {128, kDigitKeysTop, 104, kDigitKeyHeight},
         .style = Style::DigitKey,
         .text = u"1"},
        {.kind = Kind::Button,
         .name = "SubmitButton",
         .rect = {240, kDigitKeysTop, 104, kDigitKeyHeight},
         .style = Style::PrimaryButton,
         .text = texts.submit},
        {.kind = Kind::Sound, .name = "GameMusic", .active = false, .sound = Cue::Music},
    };
}

template <class Round>
void BuildBinaryRound(engine::SceneBuilder& builder, const SceneServices& services,
                      const content::BoardTexts& texts) {
    AddRoundBoard(builder, texts);
    Place(builder, BinaryInputWidgets(texts));
    AddResultPanel(builder, texts);

    auto& round = builder.AddController<Round>(services.ads, services.adUnits);
    auto& mainMenu = builder.AddController<menu::MainMenu>();

    // The code label and the guess label are one label, so the typed code is what a submission decodes.
    round.Round().btnCharacter = &builder.Label("GuessLabel");
    round.Round().incorrectInput = &builder.Label("IncorrectInputLabel");
    round.Round().gameMusic = &builder.Object("GameMusic");
    for (const char* digit : {"0", "1"}) {
        const platform::Text argument = platform::FromUtf8(digit);
        const std::string name = std::string("Key_") + digit;
        builder.OnPress(name, [&round, argument] { round.alphabetFunction(argument); });
        builder.GetScene().BindKey(digit, {name});
    }
    WireRoundControls(builder, services, round, mainMenu);
}

} // namespace

void BuildEnglishBinaryRound(engine::SceneBuilder& builder, const SceneServices& services) {
    BuildBinaryRound<binary::BinaryGame>(builder, services, content::English().board);
}

void BuildHungarianBinaryRound(engine::SceneBuilder& builder, const SceneServices& services) {
    BuildBinaryRound<binary::BinaryGameHu>(builder, services, content::Hungarian().board);
}

} // namespace hangman::scenes
