// SPDX-License-Identifier: MIT
#pragma once

#include "content/RoundKind.hpp"
#include "platform/Text.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace hangman::content {

// A language's texts, as its catalog (po/) gives them. "{word}", "{count}" and the like stand for
// what each text's comment in po/hangman.pot says; the game fills them in. No text carries mark-up:
// the scenes colour a message by what it is.

// The result messages of a letter round.
struct LetterRoundTexts {
    platform::TextView lost; // "{word}"
    platform::TextView won;
};

// The messages of a binary round. While a code is typed, the progress counts its digits
// ("{count}"), and a complete code gives its letter ("{letter}").
struct BinaryRoundTexts {
    platform::TextView lost; // "{word}"
    platform::TextView won;
    platform::TextView formatError;
    platform::TextView progress;
    platform::TextView letter;
    platform::TextView noLetter;
};
// The captions of a round scene.
struct BoardTexts {
    platform::TextView title;
    platform::TextView menu;
    platform::TextView newRound;
    platform::TextView misses;
    platform::TextView hint;
    platform::TextView hideHint;
    platform::TextView submit;
    platform::TextView shift;
    platform::TextView codeHelp;
    platform::TextView letterHelp;
    // The help line for a moment after Submit with no letter picked, and after a used letter typed on
    // a keyboard ("{letter}").
    platform::TextView pickFirst;
    platform::TextView alreadyTried;
    // The hint button while its ad loads, when none came, and when the ad was closed early; and the
    // button that shows an earned hint again.
    platform::TextView hintLoading;
    platform::TextView hintNoAd;
    platform::TextView hintClosedEarly;
    platform::TextView showHint;
};

// The controls of the binary code entry.
struct CodeEntryTexts {
    platform::TextView deleteDigit;
    platform::TextView codes;
    platform::TextView cardTitle;
    platform::TextView close;
};

// A kind of round as the menu and the statistics card name it, and a line under its button in the
// menu: what the round is like.
struct RoundKindTexts {
    platform::TextView caption;
    platform::TextView about;
};

// The menu's button and panel of a language, and its words for the menu's own buttons, which the menu
// shows in every language.
struct MenuPanelTexts {
    platform::TextView button;
    platform::TextView caption;
    platform::TextView back;
    std::array<RoundKindTexts, kRoundKinds.size()> kinds{};
    platform::TextView quit;
    platform::TextView statistics;
    platform::TextView close;
    // The motion button, one caption for each choice: as the system says, shown, kept still.
    platform::TextView motionSystem;
    platform::TextView motionOn;
    platform::TextView motionOff;
    // The statistics card's buttons to the round kind before and after, where the kinds take turns.
    platform::TextView previousKind;
    platform::TextView nextKind;

    constexpr const RoundKindTexts& Kind(RoundKind kind) const { return kinds[IndexOf(kind)]; }
};

// The player's record of a round kind: the line on the result card ("{streak}", "{best}"), and the
// statistics card's rows, each followed by its number.
struct RecordTexts {
    platform::TextView streakLine;
    platform::TextView played;
    platform::TextView won;
    platform::TextView streak;
    platform::TextView best;
    platform::TextView byMisses; // the chart's caption
    platform::TextView chart;    // the chart for a screen reader: "{list}" is the wins by misses
};

// One house ad: the game promoting one of its rounds or languages. A banner that advertises a round
// leads there when tapped: the round of this kind in the language of this key ("hungarian"); with no
// key, the card leads nowhere. "{count}" is the number of words of the language it leads to.
struct HouseAdCard {
    platform::TextView banner;
    platform::TextView fullScreen;
    std::string_view targetLanguage{};
    RoundKind targetRound{};
};

// A house ad's two texts: the banner's line and the full-screen ad.
struct AdCardTexts {
    platform::TextView banner;
    platform::TextView fullScreen;
};

// What the ad layer says. In the countdown, "{seconds}" stands for the seconds left.
struct AdTexts {
    platform::TextView countdown;
    platform::TextView rewardEarned;
    platform::TextView close;
    platform::TextView closeEarned; // the close button once the reward is earned
    std::span<const HouseAdCard> cards;
    // The ad for a language none of the cards names: "{language}" its name, "{count}" its words.
    AdCardTexts newLanguage;
};

// Which of its plural forms a language uses for a count, as its catalog's Plural-Forms says.
using PluralRule = std::size_t (*)(unsigned long long count);
inline constexpr std::size_t kMostPluralForms = 6;

// A text with a number in it ("{count}"), in the plural forms of its language; and, where the language
// says so, in words of its own for none.
struct Counted {
    std::array<platform::TextView, kMostPluralForms> forms{};
    PluralRule plural = nullptr;
    platform::TextView none{};
};

// What a screen reader says of the game: names for symbols, readings of the board, announcements,
// with a letter, a number or a list in them as each says.
struct AccessibleTexts {
    platform::TextView capital;      // a capital letter: "capital {letter}"
    platform::TextView blank;        // a slot not found yet
    platform::TextView capitalBlank; // a slot not found yet whose letter is a capital
    Counted word;                    // "Word, {count} letters," before the slots
    Counted figure;                  // the gallows with {count} parts of the figure drawn
    platform::TextView misses;       // "Misses, {letters}."
    platform::TextView noMisses;
    Counted guessesLeft;
    // A round or a new word starts: "{round}. {word}. {guesses}", the round's name, the word's reading
    // and the wrong guesses left.
    platform::TextView roundStart;
    platform::TextView hit;    // "{letter}: in the word."
    platform::TextView miss;   // "{letter}: not in the word."
    platform::TextView won;    // the result card of a won round: "You win! The word was {word}."
    platform::TextView lost;   // and of a lost one
    platform::TextView streak; // the result card's streak: "Streak {streak}, best {best}"
    platform::TextView found;  // a used key whose letter was found: "{letter}, found"
    platform::TextView missed; // a used key whose letter was not
    platform::TextView guess;  // the text entry of a letter round, where the letter is typed
    platform::TextView nothingPicked;
    platform::TextView clearGuess; // the guess box, which clears the picked letter
    platform::TextView codeEntry;  // the text entry of a binary round, where the code is typed
    Counted digits;                // "{count} of 8 digits"
    platform::TextView noLetter;   // eight digits that stand for no letter
    platform::TextView shift;
    platform::TextView deleteDigit;
    platform::TextView codes; // the button of the table of codes
    platform::TextView hideHint;
    platform::TextView hint;            // the hint button, its symbol in words
    platform::TextView hintClosedEarly; // the hint button after an ad closed early
    platform::TextView letterHelp;      // the help lines, their symbols in words
    platform::TextView codeHelp;
    platform::TextView sound;
    platform::TextView on; // a switch that is on, and off: "Shift, on"
    platform::TextView off;
    platform::TextView result; // the result card, as a dialog
    platform::TextView ad;     // a full-screen ad, as a dialog
    platform::TextView closeAd;
    Counted adPlaying; // "Ad playing. Reward in {count} seconds."
    Counted countdown; // the ad's countdown: "Reward in {count} seconds"
    platform::TextView rewardEarned;
    platform::TextView closedEarly;
    Counted winsWith; // the statistics chart: "with {count} misses", and with none
};

// The form of a counted text for a number, and the text with the number in it.
platform::TextView CountedForm(const Counted& text, long long count);
platform::Text CountedText(const Counted& text, long long count);

// The rows of the on-screen letter keys, top row first; the shift key opens the last row.
using KeyboardRows = std::array<std::string_view, 3>;

// A word to guess and its hint, a definition of it; kept in UTF-8, the smaller form for a module to
// carry, and taken as text by a round.
struct WordRecord {
    std::string_view word;
    std::string_view hint;
};

// Everything a language brings to the game: its catalog, compiled into constants by the build.
struct Language {
    std::string_view name; // tells the language's objects apart, as in "EnglishPanel"
    std::string_view tag;  // the language tag a screen reader reads it by, as in "en"
    std::span<const WordRecord> words;
    // Its rounds in the menu's order; each is one scene.
    std::span<const RoundKind> rounds;
    KeyboardRows keyboard{};
    LetterRoundTexts letterRound;
    BinaryRoundTexts binaryRound;
    BoardTexts board;
    CodeEntryTexts codeEntry;
    MenuPanelTexts menu;
    RecordTexts record;
    AdTexts ads;
    AccessibleTexts access;
    // The letter round's guess box is then its gameAnswer, hidden until the round starts.
    bool guessBoxIsGameAnswer = false;
};

// The language's key in the saved state: its name in lower case, "hungarian".
std::string LanguageKey(const Language& language);

// A language is named by the function that holds its data.
using LanguageOf = const Language& (*)();

// Languages in the menu's order; the menu speaks the first.
template <LanguageOf... kLanguages>
struct LanguageList {
    template <LanguageOf... kMore>
    using With = LanguageList<kLanguages..., kMore...>;
};

} // namespace hangman::content
