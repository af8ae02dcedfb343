// SPDX-License-Identifier: MIT
// What a screen reader's user is told of each scene, and where the keyboard focus goes.
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/AccessibleDescription.hpp"
#include "view/GameView.hpp"
#include "view/SpeechCues.hpp"

#include <algorithm>

namespace hangman::view {
// Readable in a failure.
inline void PrintTo(const Utterance& utterance, std::ostream* out) {
    *out << "{" << static_cast<int>(utterance.kind) << ", \"" << utterance.text << "\", "
         << utterance.language << "}";
}
} // namespace hangman::view

namespace hangman::testing {
namespace {

using platform::Key;
using platform::Role;

// Plays scenes through the engine with presses, typed keys and frames, and compares what assistive
// technology would get: names and states of nodes, the latest announcement and the focused object.
// Reading asks a scene object directly, while Node describes the whole scene afresh and picks one
// entry, so it reflects the moment of the call. Queued input takes effect when a frame runs, and
// scene changes and ad states are checked after frames as well. Near the end, tests go one level
// up and check the speech that GameView and SpeechCues make from the same engine.
class Accessibility : public GameFixture {
protected:
    // The half second of latency leaves time to hear that the ad is loading before it shows. The
    // duration of 2 is the number of seconds in the expected announcements.
    Accessibility() : GameFixture({.latency = 0.5, .fill = 1, .rewardedDuration = 2}) {}

    std::string Reading(const std::string& name) { return platform::ToUtf8(Object(name).AccessibleName()); }
    // The reference points into description, which the next call replaces, so use the result at
    // once and do not hold it across another Node call. An unknown key throws with its name, which
    // reads better in a failure than a bad access.
    const view::AccessibleNode& Node(const std::string& key) {
        description = view::Describe(engine);
        const auto found = std::find_if(description.nodes.begin(), description.nodes.end(),
                                        [&key](const view::AccessibleNode& node) { return node.key == key; });
        if (found == description.nodes.end()) {
            throw std::runtime_error("no node " + key);
        }
        return *found;
    }
    // Gives a text even without a focus, so a failed comparison shows a name instead of following
    // a null pointer.
    std::string Focus() { return engine.Focused() != nullptr ? engine.Focused()->Name() : "(none)"; }
    // The last announcement stays until another replaces it. Unchanged text therefore does not
    // prove silence; tests of silence compare AnnouncementCount.
    std::string Said() { return platform::ToUtf8(engine.Announcement()); }
    // Presses the keys one after another with no frame between them; a test that needs one calls
    // Frames itself.
    void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            engine.PressKey(key);
        }
    }
    // Runs frames until the ad layer has shown the rewarded ad (or the time is up).
    void UntilAdShows() {
        // The limit of 120 frames keeps a test from hanging if the ad does not come.
        for (int i = 0; i < 120 && !Visible("AdOverlay"); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(Visible("AdOverlay"));
    }

    // A member and not a local, so that the reference from Node stays valid and a test can look
    // through the nodes of the last description.
    view::AccessibleDescription description;
};

TEST_F(Accessibility, TheWordReadsSlotBySlotFromTheRoundsOwnLetters) {
    Open(SceneIndex::EnglishLetters, {english::kRiesling});
    EXPECT_EQ(Reading("WordReading"),
              "Word, 8 letters, capital blank, blank, blank, blank, blank, blank, blank, blank");
    // Two guesses whose case matters: the small e and the capital R match their slots as written.
    Guess("eR");
    EXPECT_EQ(Reading("WordReading"),
              "Word, 8 letters, capital R, blank, e, blank, blank, blank, blank, blank")
        << "a found small letter reads small although every found letter is drawn as a capital";
    // Slots count from 0, so this is the third one, the e of the word.
    EXPECT_EQ(Text("HangmanLetter2"), "E");
}

TEST_F(Accessibility, TheHungarianBoardReadsInHungarian) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    Frames(1);
    EXPECT_EQ(engine.Current().Language(), "hu");
    EXPECT_EQ(Reading("WordReading"), "Szó, 3 hely, üres, üres, üres");
    // The b fills two slots with one guess, while z is a miss: one part of six is drawn and five
    // misses remain.
    Guess("bz");
    Frames(1);
    EXPECT_EQ(Reading("WordReading"), "Szó, 3 hely, b, üres, b");
    EXPECT_EQ(Reading("FigureFrame"), "Akasztófa, a 6 részből 1 látszik");
    EXPECT_EQ(Reading("WrongLettersPanel"), "Hibás betűk, z. Még 5 tévesztés fér bele.");
    EXPECT_EQ(Said(), "z: nincs benne a szóban. Még 5 tévesztés fér bele.");
    EXPECT_EQ(Node("Key_b").name, "b, benne van");
    // The name is the same as on the English board.
    EXPECT_EQ(Node("ShiftButton").name, "Shift");
}

TEST_F(Accessibility, EachGuessIsAnnouncedOnceWithTheRightPluralFormAndTheLastByTheResult) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(engine.AnnouncementCount(), 1U) << "the round's start";
    EXPECT_EQ(Said(), "English, Letters. Word, 4 letters, blank, blank, blank, blank. 6 wrong guesses left.");
    Guess("c");
    EXPECT_EQ(Said(), "c: in the word. Word, 4 letters, blank, c, blank, blank");
    // Counts are compared because the same sentence said twice would leave the text unchanged.
    const std::uint64_t count = engine.AnnouncementCount();
    Frames(30);
    EXPECT_EQ(engine.AnnouncementCount(), count) << "nothing changed, nothing said";
    struct Case {
        char letter;
        const char* said;
    };
    // The misses count down from 6 to the last one, where the wording has to change to the
    // singular guess.
    for (const Case& c : {Case{'z', "z: not in the word. 5 wrong guesses left."},
                          Case{'x', "x: not in the word. 4 wrong guesses left."},
                          Case{'w', "w: not in the word. 3 wrong guesses left."},
                          Case{'v', "v: not in the word. 2 wrong guesses left."},
                          Case{'u', "u: not in the word. 1 wrong guess left."}}) {
        Guess(std::string(1, c.letter));
        EXPECT_EQ(Said(), c.said);
        Frames(1);
    }
    // The sixth miss ends the round. Its outcome is left to the result, so that the two do not
    // talk over each other.
    Guess("t");
    Frames(1);
    EXPECT_EQ(Said(), "t") << "the guess that ends the round is told by the result: only its pick was said";
    EXPECT_EQ(Reading("WrongLettersPanel"), "Misses, z, x, w, v, u, t. No wrong guesses left.");
    EXPECT_EQ(Reading("FigureFrame"), "Gallows, 6 of 6 parts drawn");
    EXPECT_EQ(Node("ResultPanel").name, "Result");
    // The empty language marks text that follows the scene's own language.
    EXPECT_EQ(
        Node("ResultPanel").description,
        (std::vector<view::SpokenPart>{{"You lost! The word was acid.", ""}, {"Streak 0, best 0", ""}}));
    EXPECT_EQ(Focus(), "ResultNewRoundButton") << "the result takes the focus to where the player acts";
}

TEST_F(Accessibility, APickIsSaidWhenPressedAndLeftToTheReaderWhenTyped) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("ShiftButton");
    EXPECT_EQ(Node("ShiftButton").pressed, std::optional<bool>(true)) << "shift is a switch";
    // The capital's key can be pressed here because shift is on; one letter uses shift up, as the
    // next check shows.
    Press("Key_E");
    EXPECT_EQ(Said(), "capital E");
    EXPECT_EQ(Node("ShiftButton").pressed, std::optional<bool>(false));
    EXPECT_EQ(Node("GuessLabel").role, Role::Textbox);
    EXPECT_EQ(Node("GuessLabel").value, "E");
    Press("ClearGuessButton");
    EXPECT_EQ(Said(), "No letter picked");
    // Typing must change the entry's value but not this count, or the letter would be heard twice.
    const std::uint64_t count = engine.AnnouncementCount();
    Keys({Key{'a'}});
    EXPECT_EQ(engine.AnnouncementCount(), count) << "a typed letter is echoed by the reader itself";
    EXPECT_EQ(Node("GuessLabel").value, "a");
}

TEST_F(Accessibility, TheBinaryEntrySaysItsDigitsAfterEachDigitAndEachDelete) {
    Open(SceneIndex::EnglishBinary, {english::kSoap});
    Frames(1);
    EXPECT_EQ(Node("GuessLabel").role, Role::Textbox);
    EXPECT_EQ(Node("GuessLabel").name, "Code");
    EXPECT_EQ(Node("GuessLabel").value, "");
    // Pressed as buttons, which the reader does not echo, so the game has to say the progress
    // itself.
    for (char digit : std::string("010")) {
        Press(std::string("Key_") + digit);
    }
    EXPECT_EQ(Said(), "0 1 0, 3 of 8 digits");
    EXPECT_EQ(Node("GuessLabel").value, "010");
    EXPECT_EQ(Reading("CodeProgressLabel"), "0 1 0, 3 of 8 digits");
    Press("DeleteButton");
    EXPECT_EQ(Said(), "0 1, 2 of 8 digits") << "after a delete as after a digit";
    // With the 0 1 that is left, this makes 01010011, which is 83, the code of S. The letter joins
    // the announcement once the eighth digit is in.
    for (char digit : std::string("010011")) {
        Press(std::string("Key_") + digit);
    }
    EXPECT_EQ(Said(), "0 1 0 1 0 0 1 1, 8 of 8 digits, S");
    Frames(1);
    Press("SubmitButton");
    // The code gives a capital S, yet it finds the small s of the word, and the slot is read as
    // the word has it.
    EXPECT_EQ(Said(), "S: in the word. Word, 4 letters, s, blank, blank, blank");
    EXPECT_EQ(Node("DeleteButton").name, "Delete last digit");
    for (char digit : std::string("01001111")) {
        // Queued, not pressed, so the eight digits arrive together in the next frame. 01001111 is
        // 79, the code of O.
        engine.QueueKey(static_cast<Key>(digit));
    }
    Frames(1);
    EXPECT_EQ(Said(), "0 1 0 0 1 1 1 1, 8 of 8 digits, O")
        << "digits typed in one frame say only how far the code is";
    // The finished code was not submitted, so it can still be taken back digit by digit. With none
    // left, the reading drops its list of digits.
    for (int i = 0; i < 8; ++i) {
        Press("DeleteButton");
    }
    EXPECT_EQ(Said(), "0 of 8 digits");
}

TEST_F(Accessibility, KeysAreNamedByTheLetterTheyTypeAndShareOneNodeWithTheirCapital) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_EQ(Node("Key_e").name, "e");
    // The key names the node for good, while object names the scene object that stands there now;
    // shift changes the second and leaves the first.
    EXPECT_EQ(Node("Key_e").object, "Key_e");
    Press("ShiftButton");
    EXPECT_EQ(Node("Key_e").name, "capital E");
    EXPECT_EQ(Node("Key_e").object, "Key_E");
    // Looks through the description that the Node call above has just filled. A second node for
    // the capital would make the reader meet the same key twice.
    EXPECT_EQ(std::count_if(description.nodes.begin(), description.nodes.end(),
                            [](const view::AccessibleNode& node) { return node.object == "Key_E"; }),
              1);
    Press("Key_E");
    Guess("a");
    EXPECT_EQ(Node("Key_a").name, "a, found");
    // A used letter stays in the description as disabled, so its outcome can still be read.
    EXPECT_TRUE(Node("Key_a").disabled);
    Guess("z");
    EXPECT_EQ(Node("Key_z").name, "z, missed");
    EXPECT_EQ(Node("ShiftButton").name, "Shift");
    EXPECT_EQ(Node("SoundButton").name, "Sound");
    EXPECT_EQ(Node("SoundButton").pressed, std::optional<bool>(true));
    Press("SoundButton");
    EXPECT_EQ(Node("SoundButton").pressed, std::optional<bool>(false));
}

TEST_F(Accessibility, TheMenuTakesTheKeyboardFromItsHeadingToARound) {
    Open(SceneIndex::Menu, {english::kAcid});
    EXPECT_EQ(Focus(), "TitleLabel") << "a scene load focuses its heading";
    // Each node carries its own language here, since the menu mixes two and one language for the
    // scene would mispronounce half of it.
    EXPECT_EQ(Node("HungarianLetterButton").language, "hu") << "the menu's Hungarian column speaks Hungarian";
    EXPECT_EQ(Node("EnglishLetterButton").language, "en");
    Keys({Key::Tab});
    EXPECT_EQ(Focus(), "EnglishButton");
    // Expanded is set to false, not left empty: this tells the reader that the button opens
    // something.
    EXPECT_EQ(Node("EnglishButton").expanded, std::optional<bool>(false));
    Keys({Key::Enter});
    EXPECT_EQ(Node("EnglishButton").expanded, std::optional<bool>(true));
    // The letter button comes next in the order once its column has been opened.
    Keys({Key::Tab});
    EXPECT_EQ(Focus(), "EnglishLetterButton");
    Keys({Key::ShiftTab});
    EXPECT_EQ(Focus(), "EnglishButton");
    Keys({Key::Tab, Key::Space});
    // The round's scene is in place after this frame; the checks below would otherwise still see
    // the menu.
    Frames(1);
    EXPECT_EQ(engine.Current().BuildIndex(), BuildIndex(SceneIndex::EnglishLetters));
    EXPECT_EQ(Focus(), "GuessLabel") << "a round starts in its text entry, where the letters are typed";
    EXPECT_TRUE(engine.FocusVisible());
}

TEST_F(Accessibility, AfterATapEnterSubmitsRatherThanPressingTheTappedKeyAgain) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    ASSERT_TRUE(engine.FocusNamed("Key_c")); // as a tap leaves it: the focus there, without the ring
    Press("Key_c");
    // The focus has no ring here, so Enter goes to the round and submits the picked c. Pressing
    // the key again would leave the guess unsent.
    Keys({Key::Enter});
    EXPECT_EQ(GameWinner(), 1) << "Enter submitted the c";
    // Stepping away and back makes the ring appear. The c was the starting point but can no longer
    // take the focus, so the way back ends one key further.
    Keys({Key::Tab, Key::ShiftTab});
    EXPECT_EQ(Focus(), "Key_x") << "the used c is passed over";
    Keys({Key::Enter});
    EXPECT_EQ(Text("GuessLabel"), "x") << "once the ring shows, Enter presses the focused key";
}

TEST_F(Accessibility, TypingACodeAfterTabbingToAButtonThenEnterSubmitsIt) {
    Open(SceneIndex::EnglishBinary, {english::kSoap});
    ASSERT_TRUE(engine.FocusNamed("CodeCardButton"));
    // Returns to the same button, but now with the ring, which makes Enter press whatever is
    // focused.
    Keys({Key::Tab, Key::ShiftTab});
    ASSERT_EQ(Focus(), "CodeCardButton");
    ASSERT_TRUE(engine.FocusVisible());
    // The digits of S, typed and not pressed, while the focus is on a button that Enter would
    // open.
    for (char digit : std::string("01010011")) {
        Keys({static_cast<Key>(digit)});
    }
    Frames(1);
    EXPECT_FALSE(engine.FocusVisible()) << "typing hides the ring";
    // With the ring gone, Enter belongs to the code again.
    Keys({Key::Enter});
    EXPECT_FALSE(Visible("CodeCardPanel")) << "Enter submitted the code rather than opening the card";
    EXPECT_EQ(GameWinner(), 1);
}

TEST_F(Accessibility, TypingAndEnterPlayAsBeforeWhileTheFocusIsOnNoControl) {
    // The word is given twice because the test goes on into a second round.
    Open(SceneIndex::EnglishLetters, {english::kAcid, english::kAcid});
    for (char letter : std::string("acid")) {
        Keys({static_cast<Key>(letter), Key::Enter});
    }
    Frames(1);
    EXPECT_TRUE(Visible("ResultPanel"));
    EXPECT_EQ(Focus(), "ResultNewRoundButton")
        << "a result focuses its first button; the dialog reads its text";
    // Inert nodes are out of reach for the reader as well, so it cannot wander onto the board
    // while the dialog is open.
    EXPECT_TRUE(Node("MenuButton").inert) << "the board behind the result is inert";
    EXPECT_FALSE(Node("ResultNewRoundButton").inert);
    Keys({Key::Tab});
    EXPECT_EQ(Focus(), "ResultMenuButton");
    // Two steps in a row, so that leaving the dialog at its last button would show.
    Keys({Key::Tab, Key::Tab});
    EXPECT_EQ(Focus(), "ResultMenuButton") << "Tab stays inside the open dialog";
    // Goes back to the new word button and presses it.
    Keys({Key::ShiftTab, Key::Enter});
    EXPECT_FALSE(Visible("ResultPanel"));
    EXPECT_EQ(Focus(), "GuessLabel") << "a new word starts in the text entry";
}

TEST_F(Accessibility, ACardGivesTheFocusBackToTheButtonThatOpenedIt) {
    Open(SceneIndex::EnglishBinary, {english::kAcid});
    // Focused first, because the card has to remember where to return the focus.
    ASSERT_TRUE(engine.FocusNamed("CodeCardButton"));
    Keys({Key::Space});
    EXPECT_EQ(Focus(), "CodeCardCloseButton");
    EXPECT_TRUE(Node("CodeCardPanel").role == Role::Dialog);
    // The 37 characters are the first two entries: 18 each with the full stop, and a space
    // between. A is 65, or 01000001, and B is 66, or 01000010.
    EXPECT_EQ(Node("CodeCardLettersLeft").name.substr(0, 37), "A 0 1 0 0 0 0 0 1. B 0 1 0 0 0 0 1 0.");
    Keys({Key::Escape});
    EXPECT_EQ(Focus(), "CodeCardButton");
}

TEST_F(Accessibility, AnAdTakesTheFocusAndGivesItToTheHintOnceEarned) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    ASSERT_TRUE(engine.FocusNamed("HintButton"));
    Keys({Key::Space});
    // Said at the press, before a frame has run; the ad itself needs its latency.
    EXPECT_EQ(Said(), "Loading ad\u2026");
    UntilAdShows();
    EXPECT_EQ(Focus(), "AdCloseButton");
    EXPECT_EQ(Said(), "Ad playing. Reward in 2 seconds.");
    EXPECT_EQ(Node("AdOverlay").name, "Ad");
    EXPECT_TRUE(Node("HintButton").inert);
    // Enough frames to get past the ad's two seconds, after which closing it no longer costs the
    // hint.
    Frames(130);
    EXPECT_EQ(Said(), "Reward earned. Close the ad to see the hint.");
    // The focus is on the close button, so Enter closes the ad.
    Keys({Key::Enter});
    Frames(1);
    // The hint button that had the focus has been replaced, so returning there is not possible.
    EXPECT_EQ(Focus(), "HideHintButton") << "the hint takes the hint button's place: its button reads it";
    EXPECT_EQ(Node("HideHintButton").description.at(0).text, Text("HintLabel"));
}

// An ad that loads within the frame of the request is said once: that it plays, not the loading first.
class AdAtOnce : public GameFixture {
protected:
    // Without latency the ad is ready in the frame that asks for it, which the other fixture
    // cannot show.
    AdAtOnce() : GameFixture({.latency = 0, .fill = 1, .rewardedDuration = 2}) {}
};

TEST_F(AdAtOnce, SaysOnlyThatItPlays) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Frames(1);
    // Queued so that the request and the ad's appearance fall within the same frame, before a
    // separate loading message could be heard.
    engine.QueuePress("HintButton");
    Frames(1);
    ASSERT_TRUE(Visible("AdOverlay"));
    EXPECT_EQ(platform::ToUtf8(engine.Announcement()), "Ad playing. Reward in 2 seconds.");
}

TEST_F(Accessibility, AnAdClosedEarlySaysSoAndGivesTheFocusBack) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    ASSERT_TRUE(engine.FocusNamed("HintButton"));
    Keys({Key::Space});
    UntilAdShows();
    EXPECT_EQ(Node("AdCloseButton").name, "Bezárás");
    // Closes the ad before its two seconds are over, so no reward is due.
    Keys({Key::Escape});
    Frames(1);
    EXPECT_EQ(Said(), "Túl korán zártad be a reklámot, ezért nincs súgó.");
    // No hint took the button's place, so the focus can go back to where it was.
    EXPECT_EQ(Focus(), "HintButton");
}

TEST_F(Accessibility, TheDescriptionChangesOnlyWhereTheSceneDid) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    const view::AccessibleDescription before = view::Describe(engine);
    // Stands for the description as a single number, so an unchanged scene can be recognised by
    // comparing two values.
    const std::uint64_t signature = view::DescriptionSignature(engine);
    Frames(10);
    EXPECT_EQ(view::DescriptionSignature(engine), signature) << "an idle round changes nothing";
    Press("Key_c");
    EXPECT_NE(view::DescriptionSignature(engine), signature);
    const view::AccessibleDescription after = view::Describe(engine);
    std::vector<std::string> changed;
    for (const view::AccessibleNode* node : view::ChangedNodes(before, after)) {
        changed.push_back(node->key);
    }
    // Picking a letter changes the entry and the button that clears it. The key itself is not
    // listed, as its state changes with the guess and not with the pick. The order is compared
    // too.
    EXPECT_EQ(changed, (std::vector<std::string>{"GuessLabel", "ClearGuessButton"}));
}

// What the window says through a whole round played by keys alone, step by step: what a screen
// reader says on the page at the same moments, each piece in its language.
TEST_F(Accessibility, TheWindowSpeaksAWholeRoundAtTheMomentsAScreenReaderDoes) {
    using view::Utterance;
    using Kind = Utterance::Kind;
    FakeMeasure measure;
    // Made before the scene opens, so the focus that the menu sets on its heading is already
    // heard.
    view::GameView view(engine, measure,
                        {.speak = true, .stateWords = [](const std::string& language, bool on) {
                             // Puts the state before the language so that the test can see both
                             // arguments arrive: on with en gives on en.
                             return std::string(on ? "on " : "off ") + language;
                         }});
    // Two words for two rounds. Both have four letters, so the second round starts with the same
    // sentence as the first.
    Open(SceneIndex::Menu, {english::kAcid, english::kSoap});
    const auto focus = [](const char* text, const char* language = "en") {
        return Utterance{Kind::Focus, text, language};
    };
    const auto said = [](const char* text) { return Utterance{Kind::Announcement, text, "en"}; };
    const auto echo = [](const char* text) { return Utterance{Kind::Echo, text, "en"}; };
    // Keys pressed in a row and everything that must be spoken meanwhile, in order.
    struct Step {
        std::vector<Key> keys;
        std::vector<Utterance> spoken;
    };
    // The steps build on one another: each starts where the one before left the focus and the
    // word. The first has no keys and hears the menu open. The win is spoken as focus pieces of
    // the dialog, without an announcement of the last letter.
    const Step steps[] = {
        {{}, {focus("Hangman")}},
        {{Key::Tab}, {focus("English")}},
        {{Key::Enter, Key::Tab}, {focus("Letters")}},
        {{Key::Enter},
         {focus("Your guess"),
          said("English, Letters. Word, 4 letters, blank, blank, blank, blank. 6 wrong guesses left.")}},
        {{Key{'z'}}, {echo("z")}},
        {{Key::Enter}, {said("z: not in the word. 5 wrong guesses left.")}},
        // Tab reaches the texts a screen reader would read on the page.
        {{Key::ShiftTab}, {focus("Word, 4 letters, blank, blank, blank, blank")}},
        {{Key::ShiftTab, Key::ShiftTab},
         {focus("Hint, watch an ad"), focus("Misses, z. 5 wrong guesses left.")}},
        {{Key::ShiftTab}, {focus("Gallows, 1 of 6 parts drawn")}},
        {{Key{'a'}, Key::Enter},
         {echo("a"), said("a: in the word. Word, 4 letters, a, blank, blank, blank")}},
        {{Key{'c'}, Key::Enter, Key{'i'}, Key::Enter},
         {echo("c"), said("c: in the word. Word, 4 letters, a, c, blank, blank"), echo("i"),
          said("i: in the word. Word, 4 letters, a, c, i, blank")}},
        {{Key{'d'}, Key::Enter},
         {echo("d"), focus("Result"), focus("You win! The word was acid."), focus("Streak 1, best 1"),
          focus("New word")}},
        {{Key::Enter},
         {focus("Your guess"),
          said("English, Letters. Word, 4 letters, blank, blank, blank, blank. 6 wrong guesses left.")}},
    };
    for (const Step& step : steps) {
        // Takes what is waiting before the first key; for the step without keys this is the whole
        // result.
        std::vector<Utterance> spoken = view.CatchUp().speech;
        for (Key key : step.keys) {
            view.Key(key);
            // Runs a frame after each key and collects its speech, so that the pieces of several
            // keys stay separate and in order.
            for (Utterance& utterance : view.StepFrame().speech) {
                spoken.push_back(std::move(utterance));
            }
        }
        EXPECT_EQ(spoken, step.spoken)
            << "after " << step.keys.size() << " keys ending "
            << (step.keys.empty() ? "(none)" : platform::KeyName(step.keys.back()));
    }
    // Shift is a switch on the board of the second round. Moving to it speaks its name, and the
    // press below is then expected to speak just the new state.
    ASSERT_TRUE(engine.FocusNamed("ShiftButton"));
    EXPECT_EQ(view.CatchUp().speech, (std::vector<Utterance>{focus("Shift")}));
    view.Key(Key::Space);
    EXPECT_EQ(view.StepFrame().speech, (std::vector<Utterance>{focus("on en")}))
        << "a switch says its new state";
}

TEST_F(Accessibility, TheWindowSpeaksEachPieceOfAMenuCaptionInItsLanguage) {
    using view::Utterance;
    using Kind = Utterance::Kind;
    // Used directly, without a view around it: Observe compares the engine with what it saw
    // before, and Take hands over what there is to say.
    view::SpeechCues speech;
    Open(SceneIndex::Menu, {hungarian::kBab});
    speech.Observe(engine);
    // Throws away what the opening of the menu had to say, so that the later Take holds the button
    // alone.
    speech.Take();
    ASSERT_TRUE(engine.FocusNamed("QuitButton") || engine.FocusNamed("StatsButton"));
    // The check above may have stopped at the quit button, so the focus is moved to the statistics
    // button in either case.
    engine.FocusNamed("StatsButton");
    speech.Observe(engine);
    // One focus gives two utterances, because a speech engine needs a separate voice for each
    // language.
    EXPECT_EQ(speech.Take(), (std::vector<Utterance>{{Kind::Focus, "Statistics", "en"},
                                                     {Kind::Focus, "Statisztika", "hu"}}));
    EXPECT_EQ(Node("SoundButton").parts, (std::vector<view::SpokenPart>{{"Sound", "en"}, {"Hang", "hu"}}))
        << "over the menu, the speaker is named in every language";
}

} // namespace
} // namespace hangman::testing
