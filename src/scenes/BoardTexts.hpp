#pragma once

#include "platform/Text.hpp"

namespace hangman::scenes {

// The captions of a round scene in one language.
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
};

inline const BoardTexts kEnglishBoardTexts{
    .title = u"Hangman",
    .menu = u"Menu",
    .newRound = u"New word",
    .misses = u"Misses",
    .hint = u"Hint \u25B6 watch an ad",
    .hideHint = u"\u00D7",
    .submit = u"Submit",
    .shift = u"\u21E7",
    .codeHelp = u"Type each letter as its code: capital A is 01000001, and the codes count up from there.",
};

inline const BoardTexts kHungarianBoardTexts{
    .title = u"Akasztófa",
    .menu = u"Menü",
    .newRound = u"Új szó",
    .misses = u"Tévesek",
    .hint = u"Súgó \u25B6 reklám",
    .hideHint = u"\u00D7",
    .submit = u"Küldés",
    .shift = u"\u21E7",
    .codeHelp = u"Minden betűt a kódjával írj be: a nagy A kódja 01000001, a többié innen számol felfelé.",
};

} // namespace hangman::scenes
