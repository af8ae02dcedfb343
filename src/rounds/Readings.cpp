// SPDX-License-Identifier: MIT
#include "rounds/Readings.hpp"

namespace hangman::rounds {

namespace {

void Join(platform::Text& out, platform::TextView part, platform::TextView separator) {
    if (!out.empty()) {
        out += separator;
    }
    out += part;
}

} // namespace

platform::Text SpelledDigits(platform::TextView digits) {
    platform::Text spelled;
    for (char16_t digit : digits) {
        Join(spelled, platform::TextView(&digit, 1), u" ");
    }
    return spelled;
}

platform::Text LetterReading(const content::AccessibleTexts& texts, platform::TextView letter) {
    if (letter.size() == 1 && platform::IsCapital(letter[0])) {
        return platform::Filled(texts.capital, u"letter", letter);
    }
    return platform::Text(letter);
}

platform::Text WordReading(const content::AccessibleTexts& texts, platform::TextView answer,
                           std::span<const bool> revealed) {
    platform::Text slots;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const bool found = i < revealed.size() && revealed[i];
        const bool capital = platform::IsCapital(answer[i]);
        if (found) {
            Join(slots, LetterReading(texts, answer.substr(i, 1)), u", ");
        } else {
            Join(slots, capital ? texts.capitalBlank : texts.blank, u", ");
        }
    }
    platform::Text reading = content::CountedText(texts.word, static_cast<long long>(answer.size()));
    return reading + u" " + slots;
}

platform::Text FigureReading(const content::AccessibleTexts& texts, std::int32_t parts) {
    return content::CountedText(texts.figure, parts);
}

platform::Text MissesReading(const content::AccessibleTexts& texts, std::span<const platform::Text> misses,
                             std::int32_t guessesLeft) {
    platform::Text letters;
    for (const platform::Text& miss : misses) {
        if (!miss.empty()) {
            Join(letters, LetterReading(texts, miss), u", ");
        }
    }
    platform::Text reading = letters.empty() ? platform::Text(texts.noMisses)
                                             : platform::Filled(texts.misses, u"letters", letters);
    return reading + u" " + content::CountedText(texts.guessesLeft, guessesLeft);
}

platform::Text GuessAnnouncement(const content::AccessibleTexts& texts, platform::TextView letterReading,
                                 bool hit, const platform::Text& wordReading, std::int32_t guessesLeft) {
    if (hit) {
        return platform::Filled(texts.hit, u"letter", letterReading) + u" " + wordReading;
    }
    return platform::Filled(texts.miss, u"letter", letterReading) + u" " +
           content::CountedText(texts.guessesLeft, guessesLeft);
}

} // namespace hangman::rounds
