#pragma once

#include "rounds/LetterRound.hpp"

namespace hangman::rounds {

inline const LetterRoundMessages kEnglishLetterMessages{u"You lost!\n What I was thinking:\n ",
                                                        u"Clever!\n You win!"};
inline const LetterRoundMessages kHungarianLetterMessages{u"Ez most nem sikerült!\n Erre gondoltam:\n ",
                                                          u"Ügyes!\n Nyertél!"};

} // namespace hangman::rounds
