// SPDX-License-Identifier: MIT
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

class LetterKeys : public GameFixture {
protected:
    void SetUp() override { Open(SceneIndex::EnglishLetters, {english::kRiesling, english::kRiesling}); }
};

TEST_F(LetterKeys, ShiftGivesOneCapital) {
    EXPECT_TRUE(Visible("Key_r"));
    EXPECT_FALSE(Visible("Key_R"));
    Press("ShiftButton");
    EXPECT_TRUE(Visible("Key_R"));
    EXPECT_FALSE(Visible("Key_r"));
    Press("Key_R");
    EXPECT_EQ(Text("GuessLabel"), "R");
    EXPECT_TRUE(Visible("Key_r")) << "back to small letters after one key";
    Press("ShiftButton");
    Press("ShiftButton");
    EXPECT_TRUE(Visible("Key_r")) << "a second shift turns it off";
}

TEST_F(LetterKeys, ASubmittedLetterIsUsedUntilTheNextRound) {
    Guess("e");
    EXPECT_FALSE(Pressable("Key_e"));
    EXPECT_TRUE(Pressable("Key_a"));
    EXPECT_TRUE(Visible("Key_e")) << "shown as used, not hidden";
    Press("ShiftButton");
    EXPECT_TRUE(Pressable("Key_E")) << "the capital is another key";
    Press("ShiftButton");
    Press("NewRoundButton");
    EXPECT_TRUE(Pressable("Key_e"));
}

TEST_F(LetterKeys, ALetterTypedButNotSubmittedStaysFree) {
    Press("Key_x");
    Press("Key_y");
    Press("SubmitButton");
    EXPECT_TRUE(Pressable("Key_x"));
    EXPECT_FALSE(Pressable("Key_y"));
}

TEST_F(LetterKeys, PhysicalKeysTypeWithTheirCaseAndMissUsedKeys) {
    EXPECT_TRUE(engine.PressKey(platform::Key{'R'})) << "a physical capital needs no on-screen shift";
    EXPECT_EQ(Text("GuessLabel"), "R");
    EXPECT_TRUE(engine.PressKey(platform::Key::Enter));
    EXPECT_EQ(GameWinner(), 1);
    EXPECT_FALSE(engine.PressKey(platform::Key{'R'})) << "used";
    EXPECT_TRUE(engine.PressKey(platform::Key{'0'}) == false) << "no digit keys in a letter round";
}

TEST_F(LetterKeys, SubmitWithNoLetterSaysPickALetterFirstForAMoment) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    const std::string help = Text("HelpLabel");
    Press("SubmitButton");
    EXPECT_EQ(Text("HelpLabel"), "<color=red>Pick a letter first</color>");
    EXPECT_EQ(Mark("GuessBox"), platform::Mark::Miss) << "the guess box flashes";
    EXPECT_EQ(platform::ToUtf8(engine.Announcement()), "<color=red>Pick a letter first</color>");
    EXPECT_EQ(WrongAnswer(), 0) << "a submission of nothing still changes nothing";
    Frames(60);
    Press("SubmitButton"); // a second reminder before the first has ended keeps the help line's text
    Frames(80);
    EXPECT_EQ(Text("HelpLabel"), "<color=red>Pick a letter first</color>");
    Frames(45);
    EXPECT_EQ(Text("HelpLabel"), help);
    EXPECT_EQ(Mark("GuessBox"), platform::Mark::None);
}

// A used letter typed on a keyboard is not ignored without a word: it says it was tried, in the
// round's language, and a screen reader hears it by its reading.
TEST_F(LetterKeys, AUsedLetterTypedSaysItWasTriedAlready) {
    struct Case {
        SceneIndex scene;
        int word;
        char letter;
        std::string help;
        std::string heard;
    };
    for (const Case& c :
         {Case{SceneIndex::EnglishLetters, english::kAcid, 'z', "<color=red>z: already tried</color>",
               "<color=red>z: already tried</color>"},
          Case{SceneIndex::EnglishLetters, english::kAcid, 'Z', "<color=red>Z: already tried</color>",
               "<color=red>capital Z: already tried</color>"},
          Case{SceneIndex::HungarianLetters, hungarian::kBab, 'z',
               "<color=red>z: m\u00E1r pr\u00F3b\u00E1ltad</color>",
               "<color=red>z: m\u00E1r pr\u00F3b\u00E1ltad</color>"}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        Open(c.scene, {c.word});
        const std::string help = Text("HelpLabel");
        ASSERT_TRUE(engine.PressKey(*platform::KeyForCharacter(c.letter)));
        ASSERT_TRUE(engine.PressKey(platform::Key::Enter));
        EXPECT_EQ(Text("HelpLabel"), help);
        EXPECT_FALSE(engine.PressKey(*platform::KeyForCharacter(c.letter))) << "used: nothing typed";
        EXPECT_EQ(Text("GuessLabel"), "");
        EXPECT_EQ(Text("HelpLabel"), c.help);
        EXPECT_EQ(platform::ToUtf8(engine.Announcement()), c.heard);
        EXPECT_EQ(WrongAnswer(), 1);
        Frames(125);
        EXPECT_EQ(Text("HelpLabel"), help);
    }
}

TEST_F(LetterKeys, BackspaceOrATapOnTheGuessBoxClearsThePickedLetter) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_FALSE(Visible("ClearGuessButton"));
    EXPECT_FALSE(engine.PressKey(platform::Key::Backspace)) << "nothing to clear";
    Press("Key_e");
    EXPECT_TRUE(Visible("ClearGuessButton"));
    EXPECT_TRUE(engine.PressKey(platform::Key::Backspace));
    EXPECT_EQ(Text("GuessLabel"), "");
    EXPECT_FALSE(Visible("ClearGuessButton"));
    Press("Key_x");
    Press("ClearGuessButton");
    EXPECT_EQ(Text("GuessLabel"), "");
}

} // namespace
} // namespace hangman::testing
