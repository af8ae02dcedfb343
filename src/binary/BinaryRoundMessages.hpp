#pragma once

#include "binary/BinaryRound.hpp"

namespace hangman::binary {

inline const BinaryRoundMessages kEnglishBinaryMessages{u"<color=red>You lost!\n Game word was: ",
                                                        u"<color=red>You won!!</color>",
                                                        u"<color=red>Incorrect Input Format!</color>"};
inline const BinaryRoundMessages kHungarianBinaryMessages{
    u"<color=red>Ez most nem sikerült!\n Erre gondoltam: ", u"<color=red>Ügyes!\n Nyertél!</color>",
    u"<color=red>Hibás kód!</color>"};

} // namespace hangman::binary
