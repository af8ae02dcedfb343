// SPDX-License-Identifier: MIT
#include "content/Banks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

namespace hangman::content {
namespace {

using platform::Text;

// Reads the text behind each stored pointer into a value, so a caller can pass the positions of a
// temporary bank and keep the result. A null entry records a failure and still adds an empty text.
// That way every later entry keeps its index and the tests below compare the right positions.
std::vector<Text> Contents(const BankPositions& positions) {
    std::vector<Text> texts;
    for (const std::string_view* text : positions) {
        EXPECT_NE(text, nullptr);
        texts.push_back(text != nullptr ? platform::FromUtf8(*text) : Text{});
    }
    return texts;
}

// A language's words or hints as the round reads them, in code units.
std::vector<Text> AsText(std::span<const WordRecord> records, std::string_view WordRecord::*text) {
    // The pointer to member picks the field, so one loop serves both words and hints, and entry i
    // of either result comes from the same record.
    std::vector<Text> converted;
    for (const WordRecord& record : records) {
        converted.push_back(platform::FromUtf8(record.*text));
    }
    return converted;
}

// Construction alone leaves the positions null, so the tests that read texts get their banks from
// here, after InitializeString has run.
template <class Bank>
auto Filled() {
    Bank bank;
    bank.InitializeString();
    return bank;
}

// The sizes are checked apart from the nulls because all_of is also true for an empty range: a
// bank without positions would pass the null check alone.
TEST(Banks, StartEmptyWithTheirPositionCount) {
    auto allEmpty = [](const auto& positions) {
        return std::all_of(positions.begin(), positions.end(),
                           [](const std::string_view* text) { return text == nullptr; });
    };
    EXPECT_EQ(WordBank{}.words.size(), 62U);
    EXPECT_EQ(DescriptionBank{}.description.size(), 62U);
    EXPECT_EQ(WordBankHu{}.words.size(), 90U);
    EXPECT_EQ(BinaryDescriptionHu{}.description.size(), 90U);
    EXPECT_TRUE(allEmpty(WordBank{}.words));
    EXPECT_TRUE(allEmpty(BinaryDescription{}.description));
    EXPECT_TRUE(allEmpty(WordBankHu{}.words));
    EXPECT_TRUE(allEmpty(DescriptionBankHu{}.description));
}

// Positions count from 0, so 61 is the last of the 62 English entries and 89 the last of the 90
// Hungarian ones. Checking both ends and some places between catches a list that has shifted.
TEST(Banks, HoldTheFixedTextsAtTheirPositions) {
    auto words = Contents(Filled<WordBank>().words);
    auto hints = Contents(Filled<DescriptionBank>().description);
    auto wordsHu = Contents(Filled<WordBankHu>().words);
    auto hintsHu = Contents(Filled<DescriptionBankHu>().description);

    // Holds its list by reference, so the four vectors above must outlive the table.
    struct Entry {
        const std::vector<Text>& list;
        std::size_t position;
        Text text;
    };
    const Entry fixed[] = {
        {words, 0, u"narrow"},
        {words, 4, u"Riesling"},
        {words, 61, u"stiff"},
        {hints, 0, u"The opposite of thick."},
        {hints, 1, u"The highest adult male singing voice."},
        {hints, 4, u"White grape variety with small grains and dense clusters."},
        {hints, 9,
         u"A compound which, when combined with an alkali or a metal, forms a salt. Usually a sour-tasting, "
         u"corrosive substance."},
        {hints, 19, u"The time of day after dawn."},
        {hints, 61, u"Not easily bent or changed in shape; rigid."},
        {wordsHu, 0, u"keskeny"},
        {wordsHu, 58, u"filmtekercs"},
        {wordsHu, 89, u"feszes"},
        {hintsHu, 0, u"A vastag ellentéte."},
        {hintsHu, 53, u"A XVII–XVIII. században finom acélból készült magyar szablya."},
        {hintsHu, 62, u"Nemes rozsda."},
        {hintsHu, 86, u"Látószerv."},
        {hintsHu, 89, u"A laza ellentéte."},
    };
    // The checked at() throws when a list is too short, which fails the test instead of reading
    // past the end. It also reaches the last index of both word lists before the plain indexing
    // below relies on them.
    for (const Entry& entry : fixed) {
        EXPECT_EQ(entry.list.at(entry.position), entry.text) << "position " << entry.position;
    }
    // The words the two languages share stand in each list at its own position.
    EXPECT_EQ(words[1], u"tenor");
    // A shared word has no common index: "patina" is 40 in English but 62 in Hungarian, where the
    // hint at 62 in the table above describes it.
    EXPECT_EQ(words[40], u"patina");
    EXPECT_EQ(words[52], u"tea");
    EXPECT_EQ(wordsHu[1], u"tenor");
    EXPECT_EQ(wordsHu[62], u"patina");
    EXPECT_EQ(wordsHu[75], u"tea");
}

// The positions hold pointers, so equality here asks for the very same stored texts in both banks,
// not merely for copies that read alike.
TEST(Banks, BinaryBanksShareTheLetterRoundTexts) {
    EXPECT_EQ(Filled<WordBank>().words, Filled<BinaryWordBank>().words);
    EXPECT_EQ(Filled<DescriptionBank>().description, Filled<BinaryDescription>().description);
    EXPECT_EQ(Filled<WordBankHu>().words, Filled<BinaryWordBankHu>().words);
    EXPECT_EQ(Filled<DescriptionBankHu>().description, Filled<BinaryDescriptionHu>().description);
}

// A second call must put the same pointers back at the same positions, neither adding entries nor
// clearing any.
TEST(Banks, FillingTwiceChangesNothing) {
    WordBankHu bank;
    bank.InitializeString();
    auto first = bank.words;
    bank.InitializeString();
    EXPECT_EQ(bank.words, first);
}

// Folds only A to Z, so u'R' becomes u'r' while u'Á' stays as it is. That is enough for the search
// below, since the words themselves are held to unaccented letters. The cast is needed because the
// arithmetic yields an int.
Text Lower(Text text) {
    for (char16_t& unit : text) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return text;
}

// One language's lists with the limits its hints must keep. words[i] and hints[i] belong together,
// and the lengths count UTF-16 code units, not UTF-8 bytes, so "ő" counts as one.
struct WordLists {
    const char* name;
    std::vector<Text> words;
    std::vector<Text> hints;
    // A lower bound only, whereas longestHint must be met exactly by the hint at
    // longestHintPosition. Changing the longest hint therefore means updating both of those
    // values.
    std::size_t shortestHint;
    std::size_t longestHint;
    std::size_t longestHintPosition;
    std::u16string allowedNonAscii;
};

// Each TEST_P on this class runs once for every WordLists value given at the instantiation below.
class ListInvariants : public ::testing::TestWithParam<WordLists> {};

// The length limits are inclusive: "tea" has the minimum of 3 letters and "filmtekercs" the
// maximum of 11. The insert reports false for a word already seen, which is how a duplicate is
// found.
TEST_P(ListInvariants, WordsFitTheBoardAndTheCodeTable) {
    const WordLists& language = GetParam();
    std::set<Text> seen;
    for (const Text& word : language.words) {
        EXPECT_TRUE(seen.insert(word).second) << "twice: " << platform::ToUtf8(word);
        EXPECT_GE(word.size(), 3U);
        EXPECT_LE(word.size(), 11U);
        for (std::size_t i = 0; i < word.size(); ++i) {
            // "Riesling" is the one word that starts with a capital.
            const bool capital = word == u"Riesling" && i == 0 && word[i] == u'R';
            EXPECT_TRUE((word[i] >= u'a' && word[i] <= u'z') || capital) << platform::ToUtf8(word);
        }
    }
}

// Hint i is checked against word i only, so another entry's word may appear in it.
TEST_P(ListInvariants, HintsDefineWithoutGivingTheWordAway) {
    const WordLists& language = GetParam();
    std::set<Text> seen;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < language.hints.size(); ++i) {
        const Text& hint = language.hints[i];
        const std::string shown = platform::ToUtf8(hint);
        EXPECT_TRUE(seen.insert(hint).second) << "twice: " << shown;
        EXPECT_GE(hint.size(), language.shortestHint) << shown;
        EXPECT_LE(hint.size(), language.longestHint) << shown;
        // This is a substring search with case folded on both sides, so the word also counts
        // inside a longer one: a hint for "tea" could not say "steam".
        EXPECT_EQ(Lower(hint).find(Lower(language.words[i])), Text::npos) << "gives away its word: " << shown;
        EXPECT_TRUE(hint.back() == u'.' || hint.back() == u'!' || hint.back() == u'?') << shown;
        for (char16_t unit : hint) {
            EXPECT_TRUE(unit < 0x80 || language.allowedNonAscii.find(unit) != Text::npos)
                << "unexpected character in " << shown;
        }
        longest = std::max(longest, hint.size());
    }
    // With the upper bound in the loop, these two checks pin the longest hint: for English, the
    // one at 37 has exactly 145 units and no other is as long.
    EXPECT_EQ(language.hints[language.longestHintPosition].size(), language.longestHint);
    EXPECT_EQ(std::count_if(language.hints.begin(), language.hints.end(),
                            [&](const Text& hint) { return hint.size() == longest; }),
              1)
        << "the longest hint is not unique";
}

// The numbers are shortest hint, longest hint and the longest one's position, in that order. The
// name becomes the suffix of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, ListInvariants,
    ::testing::Values(WordLists{"English", AsText(English().words, &WordRecord::word),
                                AsText(English().words, &WordRecord::hint), 22, 145, 37, u""},
                      WordLists{"Hungarian", AsText(Hungarian().words, &WordRecord::word),
                                AsText(Hungarian().words, &WordRecord::hint), 10, 150, 45,
                                u"áéíóöőúüűÁÉ\u2013"}),
    [](const auto& info) { return std::string(info.param.name); });

// The search is for one char16_t, so it succeeds only on the precomposed letter. An "ő" written as
// "o" plus a combining accent would look the same and not be found.
TEST(HungarianHints, KeepTheirSpecialLettersAsSingleCodeUnits) {
    const std::vector<Text> hungarianWords = AsText(Hungarian().words, &WordRecord::word);
    const std::vector<Text> hungarianHints = AsText(Hungarian().words, &WordRecord::hint);
    const Text& kecsege = hungarianHints[45];
    EXPECT_EQ(hungarianWords[45], u"kecsege");
    EXPECT_NE(kecsege.find(u'ő'), Text::npos);
    EXPECT_NE(kecsege.find(u'ű'), Text::npos);
    for (std::size_t i = 0; i < hungarianHints.size(); ++i) {
        // The comparison works both ways: hint 53, with "XVII–XVIII", must have the dash, and
        // every other hint must not.
        EXPECT_EQ(hungarianHints[i].find(u'\u2013') != Text::npos, i == 53) << "en dash at " << i;
    }
}

// Complements the allowed list of the invariants above: that one refuses other characters, while
// this one fails when a listed letter is no longer used by any hint.
TEST(HungarianHints, UseEveryAccentedLetterTheLanguageWritesThem) {
    const std::vector<Text> hungarianHints = AsText(Hungarian().words, &WordRecord::hint);
    for (char16_t letter : std::u16string_view(u"áéíóöőúüűÁÉ")) {
        EXPECT_TRUE(std::any_of(hungarianHints.begin(), hungarianHints.end(),
                                [letter](const Text& hint) { return hint.find(letter) != Text::npos; }))
            << "no hint writes " << platform::ToUtf8(Text(1, letter));
    }
}

} // namespace
} // namespace hangman::content
