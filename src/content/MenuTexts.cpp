#include "content/MenuTexts.hpp"

namespace hangman::content {

const MenuTexts& GameMenuTexts() {
    static const MenuTexts texts{.title = u"Hangman",
                                 .subtitle = u"Akasztófa \u00B7 English & Magyar",
                                 .quit = u"Quit \u00B7 Kilépés",
                                 .statistics = u"Statistics \u00B7 Statisztika",
                                 .close = u"Close \u00B7 Bezárás"};
    return texts;
}

} // namespace hangman::content
