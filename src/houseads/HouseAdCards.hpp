#pragma once

#include "platform/Text.hpp"

#include <array>

namespace hangman::houseads {

// The game's own ads: each promotes one of its rounds or languages, in both of its languages.
struct HouseAdCard {
    platform::TextView banner;
    platform::TextView fullScreen;
};

inline constexpr std::array<HouseAdCard, 4> kHouseAdCards{{
    {u"Try the binary round: letters as 8-bit codes!",
     u"BINARY ROUND\n\nGuess each letter as its eight-digit code.\nCapital A is 01000001.\n\nPróbáld ki a bináris kört!"},
    {u"Játssz magyarul is: 90 szó vár rád!",
     u"MAGYAR SZAVAK\n\n90 szó, mindegyikhez súgóval.\n\nPlay in Hungarian: 90 words, each with a hint."},
    {u"Stuck on a word? Watch an ad for a hint.",
     u"HINTS\n\nEvery word has a short definition.\nWatch an ad to reveal it.\n\nMinden szóhoz jár súgó."},
    {u"Hangman: 62 English words to master.",
     u"ENGLISH WORDS\n\nFrom acid to stirrup: 62 words.\n\nAngol szavak: 62 feladvány."},
}};

} // namespace hangman::houseads
