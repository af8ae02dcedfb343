// SPDX-License-Identifier: MIT
// The characters the page's fonts are cut down to: every text a scene draws is made of them, whatever
// the language, the word, the hint or the card on show.
#include "session/DrawnCharacters.hpp"
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/GameView.hpp"

#include <array>

namespace hangman::testing {
namespace {

using platform::Text;

TEST(DrawnCharacters, HoldEveryTextOfALanguageWithoutItsMarkupOrPlaceholders) {
    const std::array<content::WordRecord, 1> words{{{"Straße", "Ein Weg \u201Ezum\u201C Gehen."}}};
    content::Language language{};
    language.words = words;
    language.keyboard = {"qwertz", "\u00E4", "y"};
    language.board.submit = u"<color=red>Senden</color>";
    language.binaryRound.progress = u"{count} \u00BB 8";
    const std::array<const content::Language*, 1> languages{&language};
    const Text drawn = session::DrawnCharacters(languages);

    const std::u16string_view found[] = {
        u"S", u"\u00DF", u"T", u"E", u"\u201E", u"\u201C", u"\u00E4", u"\u00C4", u"Q", u"\u00BB", u"d",
    };
    for (const std::u16string_view character : found) {
        EXPECT_NE(drawn.find(character), Text::npos) << platform::ToUtf8(character);
    }
    for (const char16_t character : {u'<', u'=', u'>', u'{', u'}', u'\n'}) {
        EXPECT_EQ(drawn.find(character), Text::npos) << static_cast<int>(character);
    }
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << "each once";
}

// Plays every scene through its cards, its ads, a wrong code and a lost round, and checks each text
// drawn on the way.
class EveryDrawnText : public GameFixture {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame();
            gameView.AfterFrame();
        }
        for (const view::DrawCommand& command : gameView.Draw().commands) {
            if (const auto* run = std::get_if<view::TextCommand>(&command)) {
                for (const char16_t character : platform::FromUtf8(run->utf8)) {
                    if (drawn.find(character) == platform::Text::npos) {
                        ADD_FAILURE() << "\"" << run->utf8 << "\" draws a character the fonts lack";
                    }
                }
                ++texts;
            }
        }
    }
    void TryPress(const std::string& name) {
        engine::ObjectNode* node = engine.Current().FindObject(name);
        if (node == nullptr) {
            node = engine.Overlay().FindObject(name);
        }
        if (node != nullptr && engine.IsPressable(*node)) {
            Press(name);
            Step(60);
        }
    }

    const platform::Text drawn = session::GameDrawnCharacters();
    FakeMeasure measure;
    view::GameView gameView{engine, measure, {}};
    int texts = 0;
};

TEST_F(EveryDrawnText, IsMadeOfTheDrawnCharacters) {
    for (const SceneIndex scene : AllScenes()) {
        Open(scene, {english::kAcid, hungarian::kFilmtekercs, 1, 2});
        gameView.Resize(360, 640);
        Step(60);
        for (const char* name : {"EnglishButton", "HungarianButton", "StatsButton", "StatsMotionButton",
                                 "StatsCloseButton", "CodeCardButton", "CodeCardCloseButton", "HintButton"}) {
            TryPress(name);
        }
        Step(400); // the rewarded ad plays to its reward
        TryPress("AdCloseButton");
        for (const char* name : {"Key_1", "Key_1", "SubmitButton", "Key_0", "SubmitButton"}) {
            TryPress(name);
        }
        for (const char letter : std::string("qwxyzjvkpbmgfh")) {
            TryPress(std::string("Key_") + letter);
            TryPress("SubmitButton");
        }
        Step(120);
    }
    EXPECT_GT(texts, 0);
}

} // namespace
} // namespace hangman::testing
