// SPDX-License-Identifier: MIT
#pragma once

#include "content/Language.hpp"
#include "platform/Text.hpp"

#include <cstdint>
#include <span>

namespace hangman::rounds {

// How a screen reader says what the board shows, from the round's own letters, never from the drawn
// glyphs: a found capital is read as a capital although every found letter is drawn in capitals.

// The digits of a code one by one, "0 1 0", so that it is not read as a number.
platform::Text SpelledDigits(platform::TextView digits);
// "e", or "capital E"; a guess of more than one letter as it is.
platform::Text LetterReading(const content::AccessibleTexts& texts, platform::TextView letter);
// "Word, 4 letters: capital blank, blank, e, blank"
platform::Text WordReading(const content::AccessibleTexts& texts, platform::TextView answer,
                           std::span<const bool> revealed);
// "Gallows, 2 of 6 parts drawn"
platform::Text FigureReading(const content::AccessibleTexts& texts, std::int32_t parts);
// "Misses: z, x. 4 wrong guesses left."
platform::Text MissesReading(const content::AccessibleTexts& texts, std::span<const platform::Text> misses,
                             std::int32_t guessesLeft);
// The announcement of a submitted guess: a hit with the word's new reading, or a miss with the
// wrong guesses left.
platform::Text GuessAnnouncement(const content::AccessibleTexts& texts, platform::TextView letterReading,
                                 bool hit, const platform::Text& wordReading, std::int32_t guessesLeft);

} // namespace hangman::rounds
