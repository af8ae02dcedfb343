#pragma once

#include "content/Language.hpp"

namespace hangman::content {

// A language is named by the function that holds its data.
using LanguageOf = const Language& (*)();

// Languages in the menu's order; the menu speaks the first.
template <LanguageOf... kLanguages>
struct LanguageList {
    template <LanguageOf... kMore>
    using With = LanguageList<kLanguages..., kMore...>;
};

const Language& English();   // content/english/
const Language& Hungarian(); // content/hungarian/

using GameLanguages = LanguageList<English, Hungarian>;

} // namespace hangman::content
