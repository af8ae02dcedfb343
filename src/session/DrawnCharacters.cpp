// SPDX-License-Identifier: MIT
#include "session/DrawnCharacters.hpp"

#include "binary/CodeTable.hpp"
#include "content/Languages.hpp"
#include "houseads/HouseAdService.hpp"
#include "scenes/MenuCaptions.hpp"
#include "view/Markup.hpp"

#include <array>
#include <set>

namespace hangman::session {

namespace {

// The lists below name each text of these; a text added to one must join its list.
template <class Texts>
constexpr bool HasTexts(std::size_t count) {
    // A struct made only of text views is as large as that many views, so a text added to it
    // changes its size and stops the build at the assertion below.
    return sizeof(Texts) == count * sizeof(platform::TextView);
}
// The counts are of fields, not of drawn texts: RecordTexts has 7, though the list in Add names
// six, as its chart is left out. MenuPanelTexts grows by two texts, caption and about, for each
// round kind.
static_assert(HasTexts<content::LetterRoundTexts>(2) && HasTexts<content::BinaryRoundTexts>(6) &&
                  HasTexts<content::BoardTexts>(16) && HasTexts<content::CodeEntryTexts>(4) &&
                  HasTexts<content::RoundKindTexts>(2) &&
                  HasTexts<content::MenuPanelTexts>(3 + 2 * content::kRoundKinds.size() + 8) &&
                  HasTexts<content::RecordTexts>(7) && HasTexts<content::AdCardTexts>(2),
              "a new text: add it to the drawn characters");

// Drawn by the scenes themselves: a slot not found yet, the ad's tile, the binary keys, numbers, and
// the separators of the statistics card's rows and the arrows of its pager.
constexpr platform::TextView kSceneMarks = u"_A0123456789 ,:\u00B7\u2039\u203A";

// Gathers the UTF-16 units of the texts given to it. The set drops repeats, so the same text may
// be added from several places at no cost to the result.
class Characters {
public:
    // Keeps the text of the markup's runs, then cuts out placeholders and line breaks. "Misses:
    // {count}" leaves "Misses: ", space included. The runs are joined before the cut, so a
    // placeholder that spans two of them is still found whole.
    void Add(platform::TextView text) {
        platform::Text plain;
        for (const view::TextRun& run : view::ParseMarkup(platform::ToUtf8(text))) {
            plain += platform::FromUtf8(run.text);
        }
        // A placeholder's name is not drawn; what stands in its place is drawn where it comes from.
        for (std::size_t at = plain.find(u'{'); at != platform::Text::npos; at = plain.find(u'{', at)) {
            // An opening brace with no closing one after it ends the search, and the rest of the
            // text counts as drawn.
            const std::size_t end = plain.find(u'}', at);
            if (end == platform::Text::npos) {
                break;
            }
            // The search goes on from the same index, now the first unit after the cut. In
            // "{a}{b}" the first cut takes 3 units at 0, and the second placeholder is then found
            // at 0 as well.
            plain.erase(at, end - at + 1);
        }
        for (const char16_t unit : plain) {
            if (unit != u'\n') {
                units_.insert(unit);
            }
        }
    }
    // Adds the text as written and the capital of each unit. Lower case is not derived from
    // capitals. The second pass reads the raw text, so this suits words and keyboard rows, not
    // texts with markup or placeholders.
    void AddBothCases(platform::TextView text) {
        Add(text);
        for (const char16_t unit : text) {
            units_.insert(platform::ToUpper(unit));
        }
    }
    // Adds what one language brings: its words in both cases, their hints, its keyboard rows and
    // its interface texts. Captions that the menu builds from several languages are added in
    // DrawnCharacters instead.
    void Add(const content::Language& language) {
        for (const content::WordRecord& record : language.words) {
            AddBothCases(platform::FromUtf8(record.word));
            Add(platform::FromUtf8(record.hint));
        }
        for (const std::string_view row : language.keyboard) {
            AddBothCases(platform::FromUtf8(row));
        }
        // The binding must name every field of the struct, so a third text here would not compile
        // until it is named too.
        const auto& [lost, won] = language.letterRound;
        const content::BinaryRoundTexts& binary = language.binaryRound;
        const content::BoardTexts& board = language.board;
        const content::CodeEntryTexts& entry = language.codeEntry;
        const content::MenuPanelTexts& menu = language.menu;
        const content::RecordTexts& record = language.record;
        const content::AdTexts& ads = language.ads;
        // Every text but the record's chart, which is only read out.
        for (const platform::TextView* text : {&lost,
                                               &won,
                                               &binary.lost,
                                               &binary.won,
                                               &binary.formatError,
                                               &binary.progress,
                                               &binary.letter,
                                               &binary.noLetter,
                                               &board.title,
                                               &board.menu,
                                               &board.newRound,
                                               &board.misses,
                                               &board.hint,
                                               &board.hideHint,
                                               &board.submit,
                                               &board.shift,
                                               &board.codeHelp,
                                               &board.letterHelp,
                                               &board.pickFirst,
                                               &board.alreadyTried,
                                               &board.hintLoading,
                                               &board.hintNoAd,
                                               &board.hintClosedEarly,
                                               &board.showHint,
                                               &entry.deleteDigit,
                                               &entry.codes,
                                               &entry.cardTitle,
                                               &entry.close,
                                               &menu.button,
                                               &menu.caption,
                                               &menu.back,
                                               &record.streakLine,
                                               &record.played,
                                               &record.won,
                                               &record.streak,
                                               &record.best,
                                               &record.byMisses,
                                               &ads.countdown,
                                               &ads.rewardEarned,
                                               &ads.close,
                                               &ads.closeEarned,
                                               &ads.newLanguage.banner,
                                               &ads.newLanguage.fullScreen}) {
            Add(*text);
        }
        // Sized by the number of round kinds, so these are walked rather than named in the list
        // above.
        for (const content::RoundKindTexts& kind : menu.kinds) {
            Add(kind.caption);
            Add(kind.about);
        }
        for (const content::HouseAdCard& card : ads.cards) {
            Add(card.banner);
            Add(card.fullScreen);
        }
    }
    // The set iterates in ascending order, so the result depends only on which units were added,
    // not on their order: "cab" and then "b" give "abc".
    platform::Text Sorted() const { return {units_.begin(), units_.end()}; }

private:
    std::set<char16_t> units_;
};

} // namespace

// Joins the characters of the given languages with those that belong to no single one: the joined
// menu captions, the ad service's default texts, the binary codes with their letters, and the
// scenes' own marks. The pointers are dereferenced unchecked, so none may be null.
std::u16string DrawnCharacters(std::span<const content::Language* const> languages) {
    Characters characters;
    for (const content::Language* language : languages) {
        characters.Add(*language);
    }
    // The menu's own captions join every language's words for them.
    const scenes::MenuCaptions menu = scenes::CaptionsOf(languages);
    for (const platform::Text* text : {&menu.title, &menu.subtitle, &menu.quit, &menu.statistics, &menu.close,
                                       &menu.motionSystem, &menu.motionOn, &menu.motionOff}) {
        characters.Add(*text);
    }
    const houseads::Texts adDefaults;
    // The countdown is built by a call, so it is made once for its wording. Any number would do,
    // as all ten digits come in with kSceneMarks. It is held in a variable because the loop below
    // takes its address.
    const platform::Text countdown = adDefaults.countdown(0);
    for (const platform::Text* text :
         {&countdown, &adDefaults.rewardEarned, &adDefaults.close, &adDefaults.closeEarned}) {
        characters.Add(*text);
    }
    for (const binary::CodeEntry& code : binary::kCapitalCodes) {
        characters.Add(code.code);
        // Add takes a text, so the single letter is passed as a view of length one over the
        // table's entry.
        characters.Add(platform::TextView(&code.letter, 1));
    }
    characters.Add(kSceneMarks);
    return characters.Sorted();
}

template <content::LanguageOf... kLanguages>
std::u16string DrawnCharactersOf(content::LanguageList<kLanguages...> /*list*/) {
    // The list carries its languages as template arguments, so the array's size is known at
    // compile time. Each is called for its language, and only the address is kept, not a copy.
    const std::array<const content::Language*, sizeof...(kLanguages)> languages{&kLanguages()...};
    return DrawnCharacters(languages);
}

// The list object is passed for its type alone, from which the languages are deduced. A language
// added to GameLanguages is therefore covered here without a change.
std::u16string GameDrawnCharacters() { return DrawnCharactersOf(content::GameLanguages{}); }

} // namespace hangman::session
