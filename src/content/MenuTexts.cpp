#include "content/MenuTexts.hpp"

namespace hangman::content {

const MenuTexts& GameMenuTexts() {
    static const MenuTexts texts{.title = u"Hangman",
                                 .subtitle = u"Akasztófa \u00B7 English & Magyar",
                                 .quit = u"Quit \u00B7 Kilépés"};
    return texts;
}

} // namespace hangman::content
