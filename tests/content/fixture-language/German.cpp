#include "content/fixture-language/German.hpp"

namespace hangman::testing {

namespace {

constexpr std::array<std::string_view, 5> kWords = {"hund", "katze", "apfel", "brot", "wasser"};
constexpr std::array<std::string_view, 5> kHints = {"Ein Haustier, das bellt.", "Ein Haustier, das miaut.",
                                                    "Eine runde Frucht vom Baum.", "Wird aus Mehl gebacken.",
                                                    "Man trinkt es, wenn man Durst hat."};

constexpr std::array kLetterRoundOnly{content::RoundKind::Letters};

constexpr std::array<content::HouseAdCard, 1> kHouseAds{{
    {u"Spiel auf Deutsch: f\u00FCnf W\u00F6rter!",
     u"DEUTSCHE W\u00D6RTER\n\nF\u00FCnf W\u00F6rter mit Hinweis."},
}};

} // namespace

const content::Language& German() {
    static const content::Language german{
        .name = "German",
        .tag = "de",
        .words = kWords,
        .hints = kHints,
        .rounds = kLetterRoundOnly,
        .keyboard = {"qwertzuiop", "asdfghjkl", "yxcvbnm"},
        .letterRound = {.lost = u"Verloren!\n Das Wort war:\n ", .won = u"Gewonnen!"},
        .binaryRound = {},
        .board = {.title = u"Galgenm\u00E4nnchen",
                  .menu = u"Men\u00FC",
                  .newRound = u"Neues Wort",
                  .misses = u"Fehler",
                  .hint = u"Hinweis \u25B6 Werbung",
                  .hideHint = u"\u00D7",
                  .submit = u"Senden",
                  .shift = u"\u21E7",
                  .codeHelp = u"",
                  .letterHelp = u"W\u00E4hle einen Buchstaben, dann Senden.",
                  .pickFirst = u"Erst einen Buchstaben w\u00E4hlen",
                  .alreadyTried = u"{}: schon versucht",
                  .hintLoading = u"Werbung l\u00E4dt\u2026",
                  .hintNoAd = u"Keine Werbung. Nochmal tippen.",
                  .hintClosedEarly = u"Werbung ganz ansehen \u25B6",
                  .showHint = u"Hinweis zeigen"},
        .codeEntry = {},
        .menu = {.button = u"Deutsch",
                 .caption = u"Deutsche W\u00F6rter",
                 .letters = u"Buchstaben",
                 .binary = u"",
                 .back = u"Zur\u00FCck",
                 .lettersAbout = u"Rate Buchstaben",
                 .binaryAbout = u""},
        .record = {.streakLine = u"Serie {} \u00B7 beste {}",
                   .played = u"Gespielt",
                   .won = u"Gewonnen",
                   .streak = u"Serie",
                   .best = u"Beste",
                   .byMisses = u"Siege nach Fehlern",
                   .chart = u"Siege nach Fehlern: {}"},
        .ads = {.countdown = u"Belohnung in {} s",
                .rewardEarned = u"Belohnung erhalten \u2713",
                .close = u"\u00D7 Schlie\u00DFen",
                .closeEarned = u"Schlie\u00DFen und Hinweis sehen",
                .cards = kHouseAds},
        .access = {.capital = u"gro\u00DFes {}",
                   .blank = u"leer",
                   .capitalBlank = u"gro\u00DF und leer",
                   .word = {u"Wort, {} Buchstaben:", u"Wort, {} Buchstabe:", u"Wort, {} Buchstaben:"},
                   .figure = {u"Galgen, {} von 6 Teilen", u"Galgen, {} von 6 Teilen",
                              u"Galgen, {} von 6 Teilen"},
                   .misses = u"Fehler: {}.",
                   .noMisses = u"Noch keine Fehler.",
                   .guessesLeft = {u"Kein Fehler mehr frei.", u"Noch {} Fehler frei.",
                                   u"Noch {} Fehler frei."},
                   .hit = u"{}: im Wort.",
                   .miss = u"{}: nicht im Wort.",
                   .found = u"{}, gefunden",
                   .missed = u"{}, daneben",
                   .picked = u"Gew\u00E4hlt: {}",
                   .nothingPicked = u"Nichts gew\u00E4hlt",
                   .clearGuess = u"Buchstaben l\u00F6schen",
                   .code = u"",
                   .noCode = u"",
                   .digits = {},
                   .noLetter = u"",
                   .shift = u"Umschalt",
                   .deleteDigit = u"",
                   .hideHint = u"Hinweis ausblenden",
                   .sound = u"Ton",
                   .result = u"Ergebnis",
                   .ad = u"Werbung",
                   .closeAd = u"Schlie\u00DFen",
                   .adPlaying = {u"Werbung l\u00E4uft.", u"Werbung l\u00E4uft. Belohnung in {} Sekunde.",
                                 u"Werbung l\u00E4uft. Belohnung in {} Sekunden."},
                   .rewardEarned = u"Belohnung erhalten. Schlie\u00DFe die Werbung f\u00FCr den Hinweis.",
                   .closedEarly = u"Werbung zu fr\u00FCh geschlossen: kein Hinweis."},
    };
    return german;
}

} // namespace hangman::testing
