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
};

inline const BoardTexts kEnglishBoardTexts{
    u"Hangman", u"Menu", u"New word", u"Misses", u"Hint \u25B6 watch an ad", u"\u00D7", u"Submit", u"\u21E7"};
inline const BoardTexts kHungarianBoardTexts{u"Akasztófa",          u"Menü",   u"Új szó", u"Tévesek",
                                             u"Súgó \u25B6 reklám", u"\u00D7", u"Küldés", u"\u21E7"};

} // namespace hangman::scenes
