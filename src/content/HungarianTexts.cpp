#include "content/Language.hpp"

namespace hangman::content {

namespace {

constexpr std::array<HouseAdCard, 4> kHungarianHouseAds{{
    {u"Próbáld ki a bináris kört: betűk 8 bites kóddal!",
     u"BINÁRIS KÖR\n\nMinden betűt a nyolcjegyű kódjával írj be.\nA nagy A kódja 01000001."},
    {u"Játssz angolul is: 62 szó vár rád!", u"ANGOL SZAVAK\n\n62 angol szó, mindegyikhez súgóval."},
    {u"Elakadtál egy szónál? Nézz meg egy reklámot!",
     u"SÚGÓ\n\nMinden szóhoz jár egy rövid meghatározás.\nEgy reklám után megmutatjuk."},
    {u"Akasztófa: 90 magyar szó vár rád.", u"MAGYAR SZAVAK\n\nA babtól a macskaszemig: 90 feladvány."},
}};

} // namespace

const Language& Hungarian() {
    static const Language hungarian{
        .name = "Hungarian",
        .tag = "hu",
        // As on Hungarian phone keyboards: QWERTZ, with z and y swapped.
        .keyboard = {"qwertzuiop", "asdfghjkl", "yxcvbnm"},
        .letterRound = {.lost = u"Ez most nem sikerült!\n Erre gondoltam:\n ", .won = u"Ügyes!\n Nyertél!"},
        .binaryRound = {.lost = u"<color=red>Ez most nem sikerült!\n Erre gondoltam: ",
                        .won = u"<color=red>Ügyes!\n Nyertél!</color>",
                        .formatError = u"<color=red>Hibás kód!</color>",
                        .progress = u"{} / 8 számjegy",
                        .letter = u"8 / 8 \u2192 {}",
                        .noLetter = u"8 / 8 \u2192 nincs ilyen betű"},
        .board =
            {
                .title = u"Akasztófa",
                .menu = u"Menü",
                .newRound = u"Új szó",
                .misses = u"Tévesek",
                .hint = u"Súgó \u25B6 reklám",
                .hideHint = u"\u00D7",
                .submit = u"Küldés",
                .shift = u"\u21E7",
                .codeHelp =
                    u"Minden betűt a kódjával írj be: a nagy A kódja 01000001, a többié innen számol felfelé.",
                .letterHelp =
                    u"Válassz betűt, majd Küldés. A \u21E7 jel a hely alatt nagybetű: előbb a shift.",
                .hintLoading = u"Reklám betöltése\u2026",
                .hintNoAd = u"Most nincs reklám. Koppints újra!",
                .hintClosedEarly = u"A súgóhoz nézd végig a reklámot \u25B6",
                .showHint = u"Súgó újra",
            },
        .codeEntry = {.deleteDigit = u"\u232B",
                      .codes = u"A\u2013Z kódok",
                      .cardTitle = u"A nagybetűk kódjai",
                      .close = u"Bezárás"},
        .menu = {.button = u"Magyar",
                 .caption = u"Magyar szavak",
                 .letters = u"Betűk",
                 .binary = u"Bináris",
                 .back = u"Vissza"},
        .ads = {.countdown = u"Jutalom {} mp múlva",
                .rewardEarned = u"Jutalom megszerezve \u2713",
                .close = u"\u00D7 Bezárás",
                .cards = kHungarianHouseAds},
    .access = {.capital = u"nagy {}",
                   .blank = u"üres",
                   .capitalBlank = u"nagybetűs üres",
                   .word = {u"Szó, {} betű:", u"Szó, {} betű:", u"Szó, {} betű:"},
                   .figure = {u"Akasztófa, a 6 részből {} látszik", u"Akasztófa, a 6 részből {} látszik",
                              u"Akasztófa, a 6 részből {} látszik"},
                   .misses = u"Tévesek: {}.",
                   .noMisses = u"Még nincs tévesztés.",
                   .guessesLeft = {u"Több tévesztés nem fér bele.", u"Még {} tévesztés fér bele.",
                                   u"Még {} tévesztés fér bele."},
                   .hit = u"{}: benne van a szóban.",
                   .miss = u"{}: nincs benne a szóban.",
                   .found = u"{}, benne van",
                   .missed = u"{}, nincs benne",
                   .picked = u"Választott betű: {}",
                   .nothingPicked = u"Nincs választott betű",
                   .code = u"Kód: {}",
                   .noCode = u"Kód: még nincs számjegy",
                   .digits = {u"{} / 8 számjegy", u"{} / 8 számjegy", u"{} / 8 számjegy"},
                   .noLetter = u"nincs ilyen betű",
                   .shift = u"Váltás",
                   .deleteDigit = u"Utolsó számjegy törlése",
                   .hideHint = u"Súgó elrejtése",
                   .sound = u"Hang",
                   .result = u"Eredmény",
                   .ad = u"Reklám",
                   .closeAd = u"Bezárás",
                   .adPlaying = {u"Reklám megy.", u"Reklám megy. A jutalom {} másodperc múlva jár.",
                                 u"Reklám megy. A jutalom {} másodperc múlva jár."},
                   .rewardEarned = u"Megvan a jutalom. Zárd be a reklámot, és látod a súgót.",
                   .closedEarly = u"A reklámot idő előtt bezártad: nincs súgó."},
    };
    return hungarian;
}

} // namespace hangman::content
