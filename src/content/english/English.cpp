#include "content/Languages.hpp"

namespace hangman::content {

namespace {

// The hint at a position defines the word at the same position.
constexpr std::array<std::string_view, 62> englishWords = {
    "narrow",     // 0
    "tenor",      // 1
    "termite",    // 2
    "bean",       // 3
    "Riesling",   // 4
    "hybrid",     // 5
    "chitin",     // 6
    "cauterize",  // 7
    "salicyl",    // 8
    "acid",       // 9
    "hemp",       // 10
    "melon",      // 11
    "flax",       // 12
    "celery",     // 13
    "radish",     // 14
    "colza",      // 15
    "precious",   // 16
    "homelike",   // 17
    "childish",   // 18
    "morning",    // 19
    "capon",      // 20
    "cockscomb",  // 21
    "rooster",    // 22
    "gabble",     // 23
    "prayer",     // 24
    "niggardly",  // 25
    "stunted",    // 26
    "piggy",      // 27
    "dirty",      // 28
    "pedestal",   // 29
    "column",     // 30
    "chipped",    // 31
    "sterlet",    // 32
    "monoecious", // 33
    "razor",      // 34
    "whip",       // 35
    "hilt",       // 36
    "sword",      // 37
    "harpoon",    // 38
    "hook",       // 39
    "patina",     // 40
    "rust",       // 41
    "ambush",     // 42
    "arbor",      // 43
    "lie",        // 44
    "silt",       // 45
    "frill",      // 46
    "foam",       // 47
    "soap",       // 48
    "latch",      // 49
    "gigantic",   // 50
    "hecatomb",   // 51
    "tea",        // 52
    "dinner",     // 53
    "eat",        // 54
    "barrette",   // 55
    "stirrup",    // 56
    "saddle",     // 57
    "snot",       // 58
    "nose",       // 59
    "eyes",       // 60
    "stiff",      // 61
};

constexpr std::array<std::string_view, 62> englishHints = {
    "The opposite of thick.",
    "The highest adult male singing voice.",
    "A pale, soft-bodied social insect that lives in large colonies and feeds on wood.",
    "The edible seed or pod of a climbing or bushy plant of the pea family.",
    "White grape variety with small grains and dense clusters.",
    "The offspring of two plants or animals of different species or varieties.",
    "The tough substance that forms the outer shell of insects and crustaceans.",
    "To burn the skin or flesh of a wound to stop bleeding or prevent infection.",
    "A chemical group derived from an acid first obtained from willow bark, the basis of aspirin.",
    "A compound which, when combined with an alkali or a metal, forms a salt. Usually a sour-tasting, corrosive substance.",
    "A tall plant grown for its tough fibres, used to make rope and coarse cloth.",
    "A large round fruit with sweet, juicy flesh and many seeds, growing on a trailing vine.",
    "A blue-flowered plant grown for its fibres, used to make linen, and for its oily seeds.",
    "A garden plant with long crisp stalks, eaten raw or cooked as a vegetable.",
    "A small plant with a crisp, peppery, usually red root eaten raw in salads.",
    "Rape, a plant of the cabbage family with bright yellow flowers, grown for its oil-rich seeds.",
    "Of great value; not to be wasted or treated carelessly.",
    "Comfortable and familiar, like one's own house.",
    "Behaving in a silly, immature way that suits a small child rather than an adult.",
    "The time of day after dawn.",
    "A male chicken that has been castrated to improve the quality of its meat.",
    "The fleshy red crest on top of the head of a domestic cock.",
    "An adult male domestic chicken; a cock.",
    "To talk rapidly and unintelligibly.",
    "A solemn request or words of thanks addressed to God or a god.",
    "Unwilling to spend or give; stingy and mean.",
    "Prevented from growing or developing properly; undersized.",
    "A child's word for a pig, especially a little one.",
    "Covered or marked with mud, dust or stains; not clean.",
    "The base or support on which a statue or column stands.",
    "An upright pillar, usually round, that supports a roof or stands alone as a monument.",
    "Having a small piece broken off the edge or surface.",
    "A small sturgeon of the Danube, Volga and other rivers of eastern Europe, prized for its flesh and caviar.",
    "Having male and female flowers on the same individual plant.",
    "A sharp-bladed instrument for shaving hair from the skin.",
    "A strip of leather or cord fastened to a handle, used for driving animals or for beating.",
    "The handle of a sword or dagger.",
    "A weapon with a long metal blade and a hilt with a hand guard, used for thrusting or striking and now typically worn as part of ceremonial dress.",
    "A barbed spear attached to a rope, thrown or fired to catch whales and large fish.",
    "A curved or bent piece of metal for catching fish or for hanging things on.",
    "A green or brown film that forms on the surface of bronze or copper with age.",
    "The reddish-brown flaky coating that forms on iron or steel exposed to air and moisture.",
    "A surprise attack by people lying in wait in a concealed position.",
    "A shady garden shelter formed by trees, climbing plants or vines trained over a framework.",
    "To be in or take a flat, resting position on a surface.",
    "Fine sand, clay or soil carried by running water and deposited as sediment.",
    "A strip of gathered or pleated fabric used as a decorative edging on clothing.",
    "A mass of small bubbles formed on or in a liquid.",
    "A substance used with water for washing and cleaning, made from fats and an alkali.",
    "A metal bar with a catch, used to fasten a door or gate.",
    "Of very great size or extent; huge.",
    "A great public sacrifice, originally of a hundred oxen, in ancient Greece; also, the slaughter of many victims.",
    "A hot drink made by pouring boiling water on the dried leaves of an Asian shrub.",
    "The main meal of the day, eaten in the evening or at midday.",
    "To put food into the mouth, chew and swallow it.",
    "A clip or bar for holding a woman's hair in place.",
    "A loop with a flat base hanging from each side of a saddle to support the rider's foot.",
    "A seat fastened on the back of a horse or other animal for a rider.",
    "An informal word for mucus from the nose.",
    "The part of the face above the mouth, used for breathing and smelling.",
    "The two organs of sight, set in the face.",
    "Not easily bent or changed in shape; rigid.",
};

constexpr std::array<HouseAdCard, 4> kEnglishHouseAds{{
    {u"Try the binary round: letters as 8-bit codes!",
     u"BINARY ROUND\n\nGuess each letter as its eight-digit code.\nCapital A is 01000001.", "English",
     RoundKind::Binary},
    {u"Play in Hungarian too: 90 words are waiting!",
     u"HUNGARIAN WORDS\n\n90 Hungarian words, each with a hint of its own.", "Hungarian", RoundKind::Letters},
    {u"Stuck on a word? Every one has a hint.",
     u"HINTS\n\nEvery word has a short definition, ready when a word will not come."},
    {u"Hangman: 62 English words to master.", u"ENGLISH WORDS\n\nFrom acid to stirrup: 62 words.", "English",
     RoundKind::Letters},
}};

} // namespace

const Language& English() {
    static constexpr Language english{
        .name = "English",
        .tag = "en",
        .words = englishWords,
        .hints = englishHints,
        .rounds = kLetterAndBinaryRounds,
        .keyboard = {"qwertyuiop", "asdfghjkl", "zxcvbnm"},
        .letterRound = {.lost = u"You lost!\n What I was thinking:\n ", .won = u"Clever!\n You win!"},
        .binaryRound = {.lost = u"<color=red>You lost!\n Game word was: ",
                        .won = u"<color=red>You won!!</color>",
                        .formatError = u"<color=red>Incorrect Input Format!</color>",
                        .progress = u"{} of 8 digits",
                        .letter = u"8 of 8 \u2192 {}",
                        .noLetter = u"8 of 8 \u2192 no such letter"},
        .board =
            {
                .title = u"Hangman",
                .menu = u"Menu",
                .newRound = u"New word",
                .misses = u"Misses",
                .hint = u"Hint \u25B6 watch an ad",
                .hideHint = u"\u00D7",
                .submit = u"Submit",
                .shift = u"\u21E7",
                .codeHelp =
                    u"Type each letter as its code: capital A is 01000001, and the codes count up from there.",
                .letterHelp =
                    u"Pick a letter, then Submit. A \u21E7 under a blank is a capital: press shift first.",
                .pickFirst = u"<color=red>Pick a letter first</color>",
                .alreadyTried = u"<color=red>{}: already tried</color>",
                .hintLoading = u"Loading ad\u2026",
                .hintNoAd = u"No ad right now. Tap to try again.",
                .hintClosedEarly = u"Watch the whole ad for the hint \u25B6",
                .showHint = u"Show the hint again",
            },
        .codeEntry = {.deleteDigit = u"\u232B",
                      .codes = u"A\u2013Z codes",
                      .cardTitle = u"The codes of the capitals",
                      .close = u"Close"},
        .menu = {.button = u"English",
                 .caption = u"English words",
                 .letters = u"Letters",
                 .binary = u"Binary",
                 .back = u"Back",
                 .lettersAbout = u"One letter at a time",
                 .binaryAbout = u"Letters as 0s and 1s"},
        .record = {.streakLine = u"Streak {} \u00B7 best {}",
                   .played = u"Played",
                   .won = u"Won",
                   .streak = u"Streak",
                   .best = u"Best",
                   .byMisses = u"Wins by misses",
                   .chart = u"Wins by misses: {}"},
        .ads = {.countdown = u"Reward in {} s",
                .rewardEarned = u"Reward earned \u2713",
                .close = u"\u00D7 Close",
                .closeEarned = u"Close and see the hint",
                .cards = kEnglishHouseAds},
        .access = {.capital = u"capital {}",
                   .blank = u"blank",
                   .capitalBlank = u"capital blank",
                   .word = {u"Word, {} letters:", u"Word, {} letter:", u"Word, {} letters:"},
                   .figure = {u"Gallows, {} of 6 parts drawn", u"Gallows, {} of 6 parts drawn",
                              u"Gallows, {} of 6 parts drawn"},
                   .misses = u"Misses: {}.",
                   .noMisses = u"No misses yet.",
                   .guessesLeft = {u"No wrong guesses left.", u"{} wrong guess left.",
                                   u"{} wrong guesses left."},
                   .hit = u"{}: in the word.",
                   .miss = u"{}: not in the word.",
                   .found = u"{}, found",
                   .missed = u"{}, missed",
                   .picked = u"Letter picked: {}",
                   .nothingPicked = u"No letter picked",
                   .clearGuess = u"Clear the letter",
                   .code = u"Code: {}",
                   .noCode = u"Code: no digits yet",
                   .digits = {u"{} of 8 digits", u"{} of 8 digits", u"{} of 8 digits"},
                   .noLetter = u"no such letter",
                   .shift = u"Shift",
                   .deleteDigit = u"Delete last digit",
                   .hideHint = u"Hide the hint",
                   .sound = u"Sound",
                   .result = u"Result",
                   .ad = u"Ad",
                   .closeAd = u"Close",
                   .adPlaying = {u"Ad playing.", u"Ad playing. Reward in {} second.",
                                 u"Ad playing. Reward in {} seconds."},
                   .rewardEarned = u"Reward earned. Close the ad to see the hint.",
                   .closedEarly = u"Ad closed early: no hint."},
    };
    return english;
}

} // namespace hangman::content
