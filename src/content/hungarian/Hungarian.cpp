#include "content/Languages.hpp"

namespace hangman::content {

namespace {

// The hint at a position defines the word at the same position.
constexpr std::array<platform::TextView, 90> hungarianWords = {
    u"keskeny",     // 0
    u"tenor",       // 1
    u"verbunkos",   // 2
    u"kamarazene",  // 3
    u"legallyaz",   // 4
    u"vadalma",     // 5
    u"termesz",     // 6
    u"bab",         // 7
    u"rizling",     // 8
    u"hibrid",      // 9
    u"haszonfa",    // 10
    u"karfiol",     // 11
    u"kitin",       // 12
    u"ereszalja",   // 13
    u"gyomorsav",   // 14
    u"sejtnedv",    // 15
    u"marat",       // 16
    u"szalicil",    // 17
    u"sav",         // 18
    u"kender",      // 19
    u"dinnye",      // 20
    u"len",         // 21
    u"zeller",      // 22
    u"retek",       // 23
    u"repce",       // 24
    u"becses",      // 25
    u"otthonos",    // 26
    u"gyermeteg",   // 27
    u"reggel",      // 28
    u"felesel",     // 29
    u"kappan",      // 30
    u"taraj",       // 31
    u"kakas",       // 32
    u"hadar",       // 33
    u"ima",         // 34
    u"garasos",     // 35
    u"elszabadul",  // 36
    u"satnya",      // 37
    u"megnyikkan",  // 38
    u"kismalac",    // 39
    u"koca",        // 40
    u"koszos",      // 41
    u"talapzat",    // 42
    u"oszlop",      // 43
    u"csorba",      // 44
    u"kecsege",     // 45
    u"cseperedik",  // 46
    u"egylaki",     // 47
    u"vaktok",      // 48
    u"tegez",       // 49
    u"anyacsavar",  // 50
    u"borotva",     // 51
    u"ostor",       // 52
    u"fringia",     // 53
    u"kardgomb",    // 54
    u"markolat",    // 55
    u"kard",        // 56
    u"szinkron",    // 57
    u"filmtekercs", // 58
    u"giliszta",    // 59
    u"szigony",     // 60
    u"horog",       // 61
    u"patina",      // 62
    u"rozsda",      // 63
    u"leshely",     // 64
    u"lugas",       // 65
    u"fekszik",     // 66
    u"iszap",       // 67
    u"fodor",       // 68
    u"hab",         // 69
    u"szappan",     // 70
    u"retesz",      // 71
    u"gigantikus",  // 72
    u"hekatomba",   // 73
    u"krupon",      // 74
    u"tea",         // 75
    u"vacsora",     // 76
    u"uzsonna",     // 77
    u"csipeget",    // 78
    u"eszik",       // 79
    u"hajcsat",     // 80
    u"kengyel",     // 81
    u"nyereg",      // 82
    u"takony",      // 83
    u"orr",         // 84
    u"csipa",       // 85
    u"szem",        // 86
    u"macskaszem",  // 87
    u"merev",       // 88
    u"feszes",      // 89
};

constexpr std::array<platform::TextView, 90> hungarianHints = {
    u"A vastag ellentéte.",
    u"A legmagasabb férfi énekhang.",
    u"A katonatoborzáshoz kapcsolódó, a XVIII. század végén kialakult magyar férfitánc és zenei stílus.",
    u"Kis létszámú együttesre, például vonósnégyesre írt zene.",
    u"A fa törzséről levágja, lenyesi az ágakat.",
    u"Az erdőkben vadon termő, apró, fanyar gyümölcsű almafa, illetve annak termése.",
    u"Trópusi vidékeken nagy bolyokban élő, fával táplálkozó, hangyaszerű rovar.",
    u"Hüvelyes növény, amelynek magját főzelékként vagy levesben fogyasztjuk.",
    u"Apró szemű, tömött fürtű fehér szőlőfajta.",
    u"Két különböző fajta vagy faj keresztezéséből származó növény vagy állat.",
    u"Építésre, bútorkészítésre felhasználható, nem tüzelésre szánt faanyag.",
    u"Káposztaféle zöldség, amelynek fehér, tömör virágzatát fogyasztjuk.",
    u"A rovarok és rákok külső vázát alkotó szilárd, szaruszerű anyag.",
    u"A tető kiugró pereme alatti, esőtől védett hely a ház fala mentén.",
    u"A gyomor nyálkahártyája által termelt, sósavat tartalmazó emésztőnedv.",
    u"A növényi sejtek üregében, a vakuólumban lévő vizes oldat.",
    u"Savval kezelve roncsolja, mintázza a fém vagy az üveg felületét.",
    u"Befőttek tartósítására régen használt fehér, kristályos vegyszer.",
    u"Lúgokkal sót képező, vizes oldatban hidrogéniont leadó vegyület.",
    u"Rostjáért termesztett növény, amelyből kötelet és zsákvásznat készítenek.",
    u"Nagy, gömbölyű, lédús húsú gyümölcs, amely a földön kúszó indán terem.",
    u"Kék virágú növény, amelynek rostjából vásznat szőnek, magjából olajat sajtolnak.",
    u"Ernyős virágzatú zöldségnövény, amelynek gumós gyökerét és levelét is fogyasztjuk.",
    u"Csípős ízű, piros vagy fehér gumójú zöldség, amelyet nyersen eszünk.",
    u"Sárga virágú, káposztaféle olajnövény, amelynek magjából étolajat sajtolnak.",
    u"Nagy értékű, kedves, amelyet sokra tartunk.",
    u"Kényelmes, meghitt, ahol az ember jól érzi magát.",
    u"Felnőtthöz nem illően naiv, gyerekes.",
    u"A nap első része, a hajnalt követő időszak.",
    u"Szemtelenül visszabeszél a szüleinek vagy a tanárának.",
    u"Herélt és hízlalt hím csirke, amelyet ízletes húsáért tartanak.",
    u"A kakas fején lévő piros, húsos, fogazott bőrképződmény.",
    u"A tyúkfélék hím egyede, amely hajnalban kukorékol.",
    u"Gyorsan és érthetetlenül, a szavakat elnyelve beszél.",
    u"Istenhez intézett kérés, hálaadás vagy dicséret.",
    u"Fösvény, minden fillért a fogához ver.",
    u"Kötelékéből váratlanul kiszabadul, és féktelenül elszalad.",
    u"Fejlődésében visszamaradt, gyenge, vézna.",
    u"Halk, rövid hangot ad ki, egy árva szót szól.",
    u"A disznó kicsinye, a fiatal malac.",
    u"A nőstény sertés, különösen az, amelyiknek már voltak malacai.",
    u"Piszkos, mocskos, tisztálkodásra szoruló.",
    u"Szobor vagy oszlop alsó, tartó része, amelyen az áll.",
    u"Függőleges, rendszerint henger alakú tartóelem, amely a tetőt vagy a boltozatot tartja.",
    u"Az éle vagy széle helyenként kitöredezett.",
    u"A tokfélék családjába tartozó, a Dunában és a Tiszában is előforduló, hegyes orrú, szálkátlan húsú halfaj, amely a pontynál jellemzően kisebb termetű.",
    u"Lassan növekszik, nagyobbacska lesz; főként gyermekről mondják.",
    u"Olyan növény, amelynek porzós és termős virágai ugyanazon az egyeden fejlődnek.",
    u"A tokhalak családjába tartozó egyik folyami halfaj népies neve.",
    u"Nyílvesszők tartására szolgáló, vállon vagy övön hordott tok.",
    u"Belső menetes fémdarab, amelyet a csavar szárára hajtva szorítják össze az alkatrészeket.",
    u"Éles pengéjű eszköz a szőrzet, főleg a szakáll tőből való levágására.",
    u"Nyélre erősített bőrszíj vagy zsinór, amellyel az állatokat hajtják.",
    u"A XVII–XVIII. században finom acélból készült magyar szablya.",
    u"A kard markolatának végén ülő gömbölyű fém rész, amely ellensúlyt ad a pengének.",
    u"A kard, kés vagy szerszám kézzel fogható része, a nyél.",
    u"Hosszú, egy- vagy kétélű pengéjű szúró- és vágófegyver.",
    u"Idegen nyelvű film hangjának magyar nyelvű, a szereplők szájmozgásához igazított újrafelvétele.",
    u"Orsóra csévélt fényérzékeny szalag, amelyre a fényképezőgép vagy a filmfelvevő a képet rögzíti.",
    u"Nedves talajban élő, hosszú, hengeres testű, gyűrűs féreg.",
    u"Kötélre erősített, horgas hegyű dárda nagy halak és bálnák elejtésére.",
    u"Hegyes végű, visszahajló kampó, amelyre a csalit tűzik a horgászok.",
    u"Nemes rozsda.",
    u"A vas felületén nedvesség hatására képződő vörösbarna, málló réteg.",
    u"Rejtett hely, ahonnan a vadász vagy a támadó észrevétlenül figyel.",
    u"Futónövényekkel befuttatott, árnyas kerti építmény vagy folyosó.",
    u"Vízszintes helyzetben van, elnyúlva pihen, például az ágyban.",
    u"Álló vagy lassan folyó víz fenekére lerakódott finom, puha, sáros üledék.",
    u"Ráncolt, hullámos szegély vagy díszítés ruhán, függönyön.",
    u"Folyadék felszínén keletkező sok apró buborék összessége.",
    u"Zsírból és lúgból készült tisztálkodószer, amely vízzel habot ad.",
    u"Az ajtó vagy kapu bezárására szolgáló, tolható fémpecek.",
    u"Hatalmas, óriási méretű.",
    u"Az ókori görögöknél száz állatból álló nagy áldozat; átvitt értelemben sok ember pusztulása.",
    u"A cserzett bőr gerinc menti, legtömörebb és legértékesebb középső része.",
    u"Egy ázsiai cserje szárított leveleiből forrázással készült meleg ital.",
    u"Az este elfogyasztott étkezés, a nap utolsó főétkezése.",
    u"Délutáni könnyű étkezés az ebéd és a vacsora között.",
    u"Apró falatokban, keveset eszik, ahogy a madár szedegeti a magot.",
    u"Ételt vesz magához, rág és lenyel.",
    u"A haj összefogására vagy rögzítésére szolgáló csíptetős kellék.",
    u"A nyereg két oldalán lelógó, lábtartó fémkarika a lovas számára.",
    u"A ló hátára szíjjal rögzített, bőrből készült ülés, amelyen a lovas ül.",
    u"Az orrból folyó sűrű nyálka.",
    u"Az arc közepén lévő szerv, amellyel szagolunk és lélegzünk.",
    u"A szem sarkában alvás közben összegyűlő, megszáradt váladék.",
    u"Látószerv.",
    u"Utak szélén vagy kerékpáron elhelyezett fényvisszaverő prizma.",
    u"Nem hajlik, nem mozdul, kemény és rugalmatlan.",
    u"A laza ellentéte.",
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
