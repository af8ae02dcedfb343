#pragma once

#include "platform/Text.hpp"

#include <array>
#include <span>
#include <string_view>

namespace hangman::content {

// The result messages of a letter round; the word follows the loss message directly.
struct LetterRoundTexts {
    platform::TextView lost;
    platform::TextView won;
};

// The messages of a binary round; the loss message is followed by the word and "</color>". While a
// code is typed, "{}" in the progress stands for the digits typed so far, and in the letter for the
// letter that the eight digits stand for.
struct BinaryRoundTexts {
    platform::TextView lost;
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
    // a keyboard ({} is the letter).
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

// The menu's button and panel of a language.
struct MenuPanelTexts {
    platform::TextView button;
    platform::TextView caption;
    platform::TextView letters;
    platform::TextView binary;
    platform::TextView back;
    // A line under each round's button: what the round is like.
    platform::TextView lettersAbout;
    platform::TextView binaryAbout;
};

// The player's record of a round kind: the line on the result card ("{}" the current streak, then the
// best), and the statistics card's rows, each followed by its number.
struct RecordTexts {
    platform::TextView streakLine;
    platform::TextView played;
    platform::TextView won;
    platform::TextView streak;
    platform::TextView best;
    platform::TextView byMisses; // the chart's caption
    platform::TextView chart;    // the chart for a screen reader: "{}" is the list of wins by misses
};

// The kinds of round a language can be played in.
enum class RoundKind { Letters, Binary };

// One house ad: the game promoting one of its rounds or languages. A banner that advertises a round
// leads there when tapped: the round of this kind in the language of this name; an empty name, the
// card leads nowhere.
struct HouseAdCard {
    platform::TextView banner;
    platform::TextView fullScreen;
    std::string_view targetLanguage{};
    RoundKind targetRound{};
};

// What the ad layer says. In the countdown, "{}" stands for the seconds left.
struct AdTexts {
    platform::TextView countdown;
    platform::TextView rewardEarned;
    platform::TextView close;
    platform::TextView closeEarned; // the close button once the reward is earned
    std::span<const HouseAdCard> cards;
};

// A text with a number in it, where "{}" stands for the number, in the forms the language needs.
struct Counted {
    platform::TextView zero;
    platform::TextView one;
    platform::TextView other;
};

// What a screen reader says of the game: names for symbols, readings of the board, announcements.
// "{}" stands for a letter, a number or a list, as each says.
struct AccessibleTexts {
    platform::TextView capital;      // a capital letter: "capital {}"
    platform::TextView blank;        // a slot not found yet
    platform::TextView capitalBlank; // a slot not found yet whose letter is a capital
    Counted word;                    // "Word, {} letters: " before the slots
    Counted figure;                  // the gallows with {} parts of the figure drawn
    platform::TextView misses;       // "Misses: {}." with the letters
    platform::TextView noMisses;
    Counted guessesLeft;
    platform::TextView hit;    // "{}: in the word."
    platform::TextView miss;   // "{}: not in the word."
    platform::TextView found;  // a used key whose letter was found: "{}, found"
    platform::TextView missed; // a used key whose letter was not
    platform::TextView picked; // the guess box: "Letter picked: {}"
    platform::TextView nothingPicked;
    platform::TextView clearGuess; // the guess box, which clears the picked letter
    platform::TextView code;       // the code typed so far, digit by digit: "Code: {}"
    platform::TextView noCode;
    Counted digits;              // "{} of 8 digits"
    platform::TextView noLetter; // eight digits that stand for no letter
    platform::TextView shift;
    platform::TextView deleteDigit;
    platform::TextView hideHint;
    platform::TextView sound;
    platform::TextView result; // the result card, as a dialog
    platform::TextView ad;     // a full-screen ad, as a dialog
    platform::TextView closeAd;
    Counted adPlaying; // "Ad playing. Reward in {} seconds."
    platform::TextView rewardEarned;
    platform::TextView closedEarly;
};

// The form of a counted text for a number.
platform::TextView CountedForm(const Counted& text, long long count);
platform::Text CountedText(const Counted& text, long long count);

// The rows of the on-screen letter keys, top row first; the shift key opens the last row.
using KeyboardRows = std::array<std::string_view, 3>;

inline constexpr std::array kLetterAndBinaryRounds{RoundKind::Letters, RoundKind::Binary};

// Everything a language brings to the game.
struct Language {
    std::string_view name; // tells the language's objects apart, as in "EnglishPanel"
    std::string_view tag;  // the language tag a screen reader reads it by, as in "en"
    // The hint at a position defines the word at the same position. Kept in UTF-8, the smaller form
    // for a module to carry; a round takes its word and hint as text.
    std::span<const std::string_view> words;
    std::span<const std::string_view> hints;
    // Its rounds in the menu's order; each is one scene.
    std::span<const RoundKind> rounds;
    KeyboardRows keyboard;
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

} // namespace hangman::content
