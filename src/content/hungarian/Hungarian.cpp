#include "content/Languages.hpp"

namespace hangman::content {

namespace {

// The hint at a position defines the word at the same position.
constexpr std::array<std::string_view, 90> hungarianWords = {
    "keskeny",     // 0
    "tenor",       // 1
    "verbunkos",   // 2
    "kamarazene",  // 3
    "legallyaz",   // 4
    "vadalma",     // 5
    "termesz",     // 6
    "bab",         // 7
    "rizling",     // 8
    "hibrid",      // 9
    "haszonfa",    // 10
    "karfiol",     // 11
    "kitin",       // 12
    "ereszalja",   // 13
    "gyomorsav",   // 14
    "sejtnedv",    // 15
    "marat",       // 16
    "szalicil",    // 17
    "sav",         // 18
    "kender",      // 19
    "dinnye",      // 20
    "len",         // 21
    "zeller",      // 22
    "retek",       // 23
    "repce",       // 24
    "becses",      // 25
    "otthonos",    // 26
    "gyermeteg",   // 27
    "reggel",      // 28
    "felesel",     // 29
    "kappan",      // 30
    "taraj",       // 31
    "kakas",       // 32
    "hadar",       // 33
    "ima",         // 34
    "garasos",     // 35
    "elszabadul",  // 36
    "satnya",      // 37
    "megnyikkan",  // 38
    "kismalac",    // 39
    "koca",        // 40
    "koszos",      // 41
    "talapzat",    // 42
    "oszlop",      // 43
    "csorba",      // 44
    "kecsege",     // 45
    "cseperedik",  // 46
    "egylaki",     // 47
    "vaktok",      // 48
    "tegez",       // 49
    "anyacsavar",  // 50
    "borotva",     // 51
    "ostor",       // 52
    "fringia",     // 53
    "kardgomb",    // 54
    "markolat",    // 55
    "kard",        // 56
    "szinkron",    // 57
    "filmtekercs", // 58
    "giliszta",    // 59
    "szigony",     // 60
    "horog",       // 61
    "patina",      // 62
    "rozsda",      // 63
    "leshely",     // 64
    "lugas",       // 65
    "fekszik",     // 66
    "iszap",       // 67
    "fodor",       // 68
    "hab",         // 69
    "szappan",     // 70
    "retesz",      // 71
    "gigantikus",  // 72
    "hekatomba",   // 73
    "krupon",      // 74
    "tea",         // 75
    "vacsora",     // 76
    "uzsonna",     // 77
    "csipeget",    // 78
    "eszik",       // 79
    "hajcsat",     // 80
    "kengyel",     // 81
    "nyereg",      // 82
    "takony",      // 83
    "orr",         // 84
    "csipa",       // 85
    "szem",        // 86
    "macskaszem",  // 87
    "merev",       // 88
    "feszes",      // 89
};

constexpr std::array<std::string_view, 90> hungarianHints = {
    "A vastag ellentéte.",
    "A legmagasabb férfi énekhang.",
    "A katonatoborzáshoz kapcsolódó, a XVIII. század végén kialakult magyar férfitánc és zenei stílus.",
    "Kis létszámú együttesre, például vonósnégyesre írt zene.",
    "A fa törzséről levágja, lenyesi az ágakat.",
    "Az erdőkben vadon termő, apró, fanyar gyümölcsű almafa, illetve annak termése.",
    "Trópusi vidékeken nagy bolyokban élő, fával táplálkozó, hangyaszerű rovar.",
    "Hüvelyes növény, amelynek magját főzelékként vagy levesben fogyasztjuk.",
    "Apró szemű, tömött fürtű fehér szőlőfajta.",
    "Két különböző fajta vagy faj keresztezéséből származó növény vagy állat.",
    "Építésre, bútorkészítésre felhasználható, nem tüzelésre szánt faanyag.",
    "Káposztaféle zöldség, amelynek fehér, tömör virágzatát fogyasztjuk.",
    "A rovarok és rákok külső vázát alkotó szilárd, szaruszerű anyag.",
    "A tető kiugró pereme alatti, esőtől védett hely a ház fala mentén.",
    "A gyomor nyálkahártyája által termelt, sósavat tartalmazó emésztőnedv.",
    "A növényi sejtek üregében, a vakuólumban lévő vizes oldat.",
    "Savval kezelve roncsolja, mintázza a fém vagy az üveg felületét.",
    "Befőttek tartósítására régen használt fehér, kristályos vegyszer.",
    "Lúgokkal sót képező, vizes oldatban hidrogéniont leadó vegyület.",
    "Rostjáért termesztett növény, amelyből kötelet és zsákvásznat készítenek.",
    "Nagy, gömbölyű, lédús húsú gyümölcs, amely a földön kúszó indán terem.",
    "Kék virágú növény, amelynek rostjából vásznat szőnek, magjából olajat sajtolnak.",
    "Ernyős virágzatú zöldségnövény, amelynek gumós gyökerét és levelét is fogyasztjuk.",
    "Csípős ízű, piros vagy fehér gumójú zöldség, amelyet nyersen eszünk.",
    "Sárga virágú, káposztaféle olajnövény, amelynek magjából étolajat sajtolnak.",
    "Nagy értékű, kedves, amelyet sokra tartunk.",
    "Kényelmes, meghitt, ahol az ember jól érzi magát.",
    "Felnőtthöz nem illően naiv, gyerekes.",
    "A nap első része, a hajnalt követő időszak.",
    "Szemtelenül visszabeszél a szüleinek vagy a tanárának.",
    "Herélt és hízlalt hím csirke, amelyet ízletes húsáért tartanak.",
    "A kakas fején lévő piros, húsos, fogazott bőrképződmény.",
    "A tyúkfélék hím egyede, amely hajnalban kukorékol.",
    "Gyorsan és érthetetlenül, a szavakat elnyelve beszél.",
    "Istenhez intézett kérés, hálaadás vagy dicséret.",
    "Fösvény, minden fillért a fogához ver.",
    "Kötelékéből váratlanul kiszabadul, és féktelenül elszalad.",
    "Fejlődésében visszamaradt, gyenge, vézna.",
    "Halk, rövid hangot ad ki, egy árva szót szól.",
    "A disznó kicsinye, a fiatal malac.",
    "A nőstény sertés, különösen az, amelyiknek már voltak malacai.",
    "Piszkos, mocskos, tisztálkodásra szoruló.",
    "Szobor vagy oszlop alsó, tartó része, amelyen az áll.",
    "Függőleges, rendszerint henger alakú tartóelem, amely a tetőt vagy a boltozatot tartja.",
    "Az éle vagy széle helyenként kitöredezett.",
    "A tokfélék családjába tartozó, a Dunában és a Tiszában is előforduló, hegyes orrú, szálkátlan húsú halfaj, amely a pontynál jellemzően kisebb termetű.",
    "Lassan növekszik, nagyobbacska lesz; főként gyermekről mondják.",
    "Olyan növény, amelynek porzós és termős virágai ugyanazon az egyeden fejlődnek.",
    "A tokhalak családjába tartozó egyik folyami halfaj népies neve.",
    "Nyílvesszők tartására szolgáló, vállon vagy övön hordott tok.",
    "Belső menetes fémdarab, amelyet a csavar szárára hajtva szorítják össze az alkatrészeket.",
    "Éles pengéjű eszköz a szőrzet, főleg a szakáll tőből való levágására.",
    "Nyélre erősített bőrszíj vagy zsinór, amellyel az állatokat hajtják.",
    "A XVII–XVIII. században finom acélból készült magyar szablya.",
    "A kard markolatának végén ülő gömbölyű fém rész, amely ellensúlyt ad a pengének.",
    "A kard, kés vagy szerszám kézzel fogható része, a nyél.",
    "Hosszú, egy- vagy kétélű pengéjű szúró- és vágófegyver.",
    "Idegen nyelvű film hangjának magyar nyelvű, a szereplők szájmozgásához igazított újrafelvétele.",
    "Orsóra csévélt fényérzékeny szalag, amelyre a fényképezőgép vagy a filmfelvevő a képet rögzíti.",
    "Nedves talajban élő, hosszú, hengeres testű, gyűrűs féreg.",
    "Kötélre erősített, horgas hegyű dárda nagy halak és bálnák elejtésére.",
    "Hegyes végű, visszahajló kampó, amelyre a csalit tűzik a horgászok.",
    "Nemes rozsda.",
    "A vas felületén nedvesség hatására képződő vörösbarna, málló réteg.",
    "Rejtett hely, ahonnan a vadász vagy a támadó észrevétlenül figyel.",
    "Futónövényekkel befuttatott, árnyas kerti építmény vagy folyosó.",
    "Vízszintes helyzetben van, elnyúlva pihen, például az ágyban.",
    "Álló vagy lassan folyó víz fenekére lerakódott finom, puha, sáros üledék.",
    "Ráncolt, hullámos szegély vagy díszítés ruhán, függönyön.",
    "Folyadék felszínén keletkező sok apró buborék összessége.",
    "Zsírból és lúgból készült tisztálkodószer, amely vízzel habot ad.",
    "Az ajtó vagy kapu bezárására szolgáló, tolható fémpecek.",
    "Hatalmas, óriási méretű.",
    "Az ókori görögöknél száz állatból álló nagy áldozat; átvitt értelemben sok ember pusztulása.",
    "A cserzett bőr gerinc menti, legtömörebb és legértékesebb középső része.",
    "Egy ázsiai cserje szárított leveleiből forrázással készült meleg ital.",
    "Az este elfogyasztott étkezés, a nap utolsó főétkezése.",
    "Délutáni könnyű étkezés az ebéd és a vacsora között.",
    "Apró falatokban, keveset eszik, ahogy a madár szedegeti a magot.",
    "Ételt vesz magához, rág és lenyel.",
    "A haj összefogására vagy rögzítésére szolgáló csíptetős kellék.",
    "A nyereg két oldalán lelógó, lábtartó fémkarika a lovas számára.",
    "A ló hátára szíjjal rögzített, bőrből készült ülés, amelyen a lovas ül.",
    "Az orrból folyó sűrű nyálka.",
    "Az arc közepén lévő szerv, amellyel szagolunk és lélegzünk.",
    "A szem sarkában alvás közben összegyűlő, megszáradt váladék.",
    "Látószerv.",
    "Utak szélén vagy kerékpáron elhelyezett fényvisszaverő prizma.",
    "Nem hajlik, nem mozdul, kemény és rugalmatlan.",
    "A laza ellentéte.",
};

constexpr std::array<HouseAdCard, 4> kHungarianHouseAds{{
    {u"Próbáld ki a bináris kört: betűk 8 bites kóddal!",
     u"BINÁRIS KÖR\n\nMinden betűt a nyolcjegyű kódjával írj be.\nA nagy A kódja 01000001.", "Hungarian",
     RoundKind::Binary},
    {u"Játssz angolul is: 62 szó vár rád!", u"ANGOL SZAVAK\n\n62 angol szó, mindegyikhez súgóval.", "English",
     RoundKind::Letters},
    {u"Elakadtál egy szónál? Mindegyikhez van súgó.",
     u"SÚGÓ\n\nMinden szóhoz jár egy rövid meghatározás, ha épp nem jut eszedbe."},
    {u"Akasztófa: 90 magyar szó vár rád.", u"MAGYAR SZAVAK\n\nA babtól a macskaszemig: 90 feladvány.",
     "Hungarian", RoundKind::Letters},
}};

} // namespace

const Language& Hungarian() {
    static constexpr Language hungarian{
        .name = "Hungarian",
        .tag = "hu",
        .words = hungarianWords,
        .hints = hungarianHints,
        .rounds = kLetterAndBinaryRounds,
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
                    u"Minden betűt a kódjával írj be: a nagy A kódja 01000001, a többi betűé innen egyesével nő.",
                .letterHelp =
                    u"Válassz betűt, majd Küldés. A \u21E7 jel a hely alatt nagybetű: előbb a shift.",
                .pickFirst = u"<color=red>Előbb válassz betűt</color>",
                .alreadyTried = u"<color=red>{}: már próbáltad</color>",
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
                 .back = u"Vissza",
                 .lettersAbout = u"Tippelj betűnként",
                 .binaryAbout = u"Betűk bináris kódban"},
        .record = {.streakLine = u"Sorozat {} \u00B7 legjobb {}",
                   .played = u"Játszott",
                   .won = u"Nyert",
                   .streak = u"Sorozat",
                   .best = u"Legjobb",
                   .byMisses = u"Győzelmek tévesek szerint",
                   .chart = u"Győzelmek tévesek szerint: {}"},
        .ads = {.countdown = u"Jutalom {} mp múlva",
                .rewardEarned = u"Megvan a jutalom \u2713",
                .close = u"\u00D7 Bezárás",
                .closeEarned = u"Bezárás, és jöhet a súgó",
                .cards = kHungarianHouseAds},
        .access = {.capital = u"nagy {}",
                   .blank = u"üres",
                   .capitalBlank = u"üres nagybetű",
                   .word = {u"Szó, {} betű:", u"Szó, {} betű:", u"Szó, {} betű:"},
                   .figure = {u"Akasztófa, még egy rész sem látszik", u"Akasztófa, a 6 részből {} látszik",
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
                   .clearGuess = u"Betű törlése",
                   .code = u"Kód: {}",
                   .noCode = u"Kód: még nincs számjegy",
                   .digits = {u"8 számjegyből még egy sincs meg", u"8 számjegyből {} megvan",
                              u"8 számjegyből {} megvan"},
                   .noLetter = u"nincs ilyen betű",
                   .shift = u"Shift",
                   .deleteDigit = u"Utolsó számjegy törlése",
                   .hideHint = u"Súgó elrejtése",
                   .sound = u"Hang",
                   .result = u"Eredmény",
                   .ad = u"Reklám",
                   .closeAd = u"Bezárás",
                   .adPlaying = {u"Fut a reklám.", u"Fut a reklám. A jutalomig {} másodperc van hátra.",
                                 u"Fut a reklám. A jutalomig {} másodperc van hátra."},
                   .rewardEarned = u"Megvan a jutalom. Zárd be a reklámot, és megjelenik a súgó.",
                   .closedEarly = u"Túl korán zártad be a reklámot, ezért nincs súgó."},
        .guessBoxIsGameAnswer = true,
    };
    return hungarian;
}

} // namespace hangman::content
