#pragma once

#include "platform/Text.hpp"

#include <array>
#include <span>
#include <string_view>

namespace hangman::content {

// The result messages of a letter round; the word follows the loss message directly.
struct LetterRoundTexts {
    platform::Text lost;
    platform::Text won;
};

// The messages of a binary round; the loss message is followed by the word and "</color>". While a
// code is typed, "{}" in the progress stands for the digits typed so far, and in the letter for the
// letter that the eight digits stand for.
struct BinaryRoundTexts {
    platform::Text lost;
    platform::Text won;
    platform::Text formatError;
    platform::Text progress;
    platform::Text letter;
    platform::Text noLetter;
};

// The captions of a round scene.
struct BoardTexts {
    platform::Text title;
    platform::Text menu;
    platform::Text newRound;
    platform::Text misses;
    platform::Text hint;
    platform::Text hideHint;
    platform::Text submit;
    platform::Text shift;
    platform::Text codeHelp;
    platform::Text letterHelp;
    // The help line for a moment after Submit with no letter picked.
    platform::Text pickFirst;
    // The hint button while its ad loads, when none came, and when the ad was closed early; and the
    // button that shows an earned hint again.
    platform::Text hintLoading;
    platform::Text hintNoAd;
    platform::Text hintClosedEarly;
    platform::Text showHint;
};

// The controls of the binary code entry.
struct CodeEntryTexts {
    platform::Text deleteDigit;
    platform::Text codes;
    platform::Text cardTitle;
    platform::Text close;
};

// The menu's button and panel of a language.
struct MenuPanelTexts {
    platform::Text button;
    platform::Text caption;
    platform::Text letters;
    platform::Text binary;
    platform::Text back;
    // A line under each round's button: what the round is like.
    platform::Text lettersAbout;
    platform::Text binaryAbout;
};

// The player's record of a round kind: the line on the result card ("{}" the current streak, then the
// best), and the statistics card's rows, each followed by its number.
struct RecordTexts {
    platform::Text streakLine;
    platform::Text played;
    platform::Text won;
    platform::Text streak;
    platform::Text best;
    platform::Text byMisses; // the chart's caption
    platform::Text chart;    // the chart for a screen reader: "{}" is the list of wins by misses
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
    platform::Text countdown;
    platform::Text rewardEarned;
    platform::Text close;
    platform::Text closeEarned; // the close button once the reward is earned
    std::span<const HouseAdCard> cards;
};

// A text with a number in it, where "{}" stands for the number, in the forms the language needs.
struct Counted {
    platform::Text zero;
    platform::Text one;
    platform::Text other;
};

// What a screen reader says of the game: names for symbols, readings of the board, announcements.
// "{}" stands for a letter, a number or a list, as each says.
struct AccessibleTexts {
    platform::Text capital;      // a capital letter: "capital {}"
    platform::Text blank;        // a slot not found yet
    platform::Text capitalBlank; // a slot not found yet whose letter is a capital
    Counted word;                // "Word, {} letters: " before the slots
    Counted figure;              // the gallows with {} parts of the figure drawn
    platform::Text misses;       // "Misses: {}." with the letters
    platform::Text noMisses;
    Counted guessesLeft;
    platform::Text hit;    // "{}: in the word."
    platform::Text miss;   // "{}: not in the word."
    platform::Text found;  // a used key whose letter was found: "{}, found"
    platform::Text missed; // a used key whose letter was not
    platform::Text picked; // the guess box: "Letter picked: {}"
    platform::Text nothingPicked;
    platform::Text clearGuess; // the guess box, which clears the picked letter
    platform::Text code;       // the code typed so far, digit by digit: "Code: {}"
    platform::Text noCode;
    Counted digits;          // "{} of 8 digits"
    platform::Text noLetter; // eight digits that stand for no letter
    platform::Text shift;
    platform::Text deleteDigit;
    platform::Text hideHint;
    platform::Text sound;
    platform::Text result; // the result card, as a dialog
    platform::Text ad;     // a full-screen ad, as a dialog
    platform::Text closeAd;
    Counted adPlaying; // "Ad playing. Reward in {} seconds."
    platform::Text rewardEarned;
    platform::Text closedEarly;
};

// The form of a counted text for a number.
const platform::Text& CountedForm(const Counted& text, long long count);
platform::Text CountedText(const Counted& text, long long count);

// The rows of the on-screen letter keys, top row first; the shift key opens the last row.
using KeyboardRows = std::array<std::string_view, 3>;

inline constexpr std::array kLetterAndBinaryRounds{RoundKind::Letters, RoundKind::Binary};

// Everything a language brings to the game.
struct Language {
    std::string_view name; // tells the language's objects apart, as in "EnglishPanel"
    std::string_view tag;  // the language tag a screen reader reads it by, as in "en"
    // The hint at a position defines the word at the same position.
    std::span<const platform::TextView> words;
    std::span<const platform::TextView> hints;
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
