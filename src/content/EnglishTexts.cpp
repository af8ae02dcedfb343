#include "content/Language.hpp"

namespace hangman::content {

namespace {

constexpr std::array<HouseAdCard, 4> kEnglishHouseAds{{
    {u"Try the binary round: letters as 8-bit codes!",
     u"BINARY ROUND\n\nGuess each letter as its eight-digit code.\nCapital A is 01000001."},
    {u"Play in Hungarian too: 90 words are waiting!",
     u"HUNGARIAN WORDS\n\n90 Hungarian words, each with a hint of its own."},
    {u"Stuck on a word? Watch an ad for a hint.",
     u"HINTS\n\nEvery word has a short definition.\nWatch an ad to reveal it."},
    {u"Hangman: 62 English words to master.", u"ENGLISH WORDS\n\nFrom acid to stirrup: 62 words."},
}};

} // namespace

const Language& English() {
    static const Language english{
        .name = "English",
        .tag = "en",
        .keyboard = {"qwertyuiop", "asdfghjkl", "zxcvbnm"},
        .letterRound = {.lost = u"You lost!\n What I was thinking:\n ", .won = u"Clever!\n You win!"},
        .binaryRound = {.lost = u"<color=red>You lost!\n Game word was: ",
                        .won = u"<color=red>You won!!</color>",
                        .formatError = u"<color=red>Incorrect Input Format!</color>",
                        .progress = u"{} of 8 digits",
                        .letter = u"8 of 8 \u2192 {}",
                        .noLetter = u"8 of 8 \u2192 no such letter"},
        .board =
            {
                .title = u"Hangman",
                .menu = u"Menu",
                .newRound = u"New word",
                .misses = u"Misses",
                .hint = u"Hint \u25B6 watch an ad",
                .hideHint = u"\u00D7",
                .submit = u"Submit",
                .shift = u"\u21E7",
                .codeHelp =
                    u"Type each letter as its code: capital A is 01000001, and the codes count up from there.",
                .letterHelp =
                    u"Pick a letter, then Submit. A \u21E7 under a blank is a capital: press shift first.",
                .hintLoading = u"Loading ad\u2026",
                .hintNoAd = u"No ad right now. Tap to try again.",
                .hintClosedEarly = u"Watch the whole ad for the hint \u25B6",
                .showHint = u"Show the hint again",
            },
        .codeEntry = {.deleteDigit = u"\u232B",
                      .codes = u"A\u2013Z codes",
                      .cardTitle = u"The codes of the capitals",
                      .close = u"Close"},
        .menu = {.button = u"English",
                 .caption = u"English words",
                 .letters = u"Letters",
                 .binary = u"Binary",
                 .back = u"Back"},
        .ads = {.countdown = u"Reward in {} s",
                .rewardEarned = u"Reward earned \u2713",
                .close = u"\u00D7 Close",
                .cards = kEnglishHouseAds},
        .access = {.capital = u"capital {}",
                   .blank = u"blank",
                   .capitalBlank = u"capital blank",
                   .word = {u"Word, {} letters:", u"Word, {} letter:", u"Word, {} letters:"},
                   .figure = {u"Gallows, {} of 6 parts drawn", u"Gallows, {} of 6 parts drawn",
                              u"Gallows, {} of 6 parts drawn"},
                   .misses = u"Misses: {}.",
                   .noMisses = u"No misses yet.",
                   .guessesLeft = {u"No wrong guesses left.", u"{} wrong guess left.", u"{} wrong guesses left."},
                   .hit = u"{}: in the word.",
                   .miss = u"{}: not in the word.",
                   .found = u"{}, found",
                   .missed = u"{}, missed",
                   .picked = u"Letter picked: {}",
                   .nothingPicked = u"No letter picked",
                   .code = u"Code: {}",
                   .noCode = u"Code: no digits yet",
                   .digits = {u"{} of 8 digits", u"{} of 8 digits", u"{} of 8 digits"},
                   .noLetter = u"no such letter",
                   .shift = u"Shift",
                   .deleteDigit = u"Delete last digit",
                   .hideHint = u"Hide the hint",
                   .sound = u"Sound",
                   .result = u"Result",
                   .ad = u"Ad",
                   .closeAd = u"Close",
                   .adPlaying = {u"Ad playing.", u"Ad playing. Reward in {} second.",
                                 u"Ad playing. Reward in {} seconds."},
                   .rewardEarned = u"Reward earned. Close the ad to see the hint.",
                   .closedEarly = u"Ad closed early: no hint."},
    };
    return english;
}

const MenuTexts& GameMenuTexts() {
    static const MenuTexts texts{.title = u"Hangman",
                                 .subtitle = u"Akasztófa \u00B7 English & Magyar",
                                 .quit = u"Quit \u00B7 Kilépés"};
    return texts;
}

} // namespace hangman::content
