// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace hangman::web {

// Text that a call into the page's script left in Module.hangmanText for the module, copied out as
// UTF-8 (with any NUL it holds) and cleared there.
std::string TakeScriptText();

} // namespace hangman::web
