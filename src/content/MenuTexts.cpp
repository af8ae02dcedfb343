#include "content/MenuTexts.hpp"

namespace hangman::content {

const MenuTexts& GameMenuTexts() {
    static constexpr MenuTexts texts{.title = u"Hangman",
                                     .subtitle = u"Akasztófa \u00B7 English & Magyar",
                                     .quit = u"Quit \u00B7 Kilépés",
                                     .statistics = u"Statistics \u00B7 Statisztika",
                                     .close = u"Close \u00B7 Bezárás",
                                     .motionSystem = u"Motion: as the system says\nMozgás: ahogy a rendszer",
                                     .motionOn = u"Motion: on\nMozgás: be",
                                     .motionOff = u"Motion: off\nMozgás: ki"};
    return texts;
}

} // namespace hangman::content
