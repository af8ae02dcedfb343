// SPDX-License-Identifier: MIT
#include "web/ScriptText.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(int, hangman_script_text_size, (), {
    return lengthBytesUTF8(String(Module.hangmanText));
});

EM_JS(void, hangman_script_text_copy, (char* to, int size), {
    stringToUTF8(String(Module.hangmanText), to, size + 1);
    Module.hangmanText = "";
});
// clang-format on

namespace hangman::web {

std::string TakeScriptText() {
    std::string text(static_cast<std::size_t>(hangman_script_text_size()), '\0');
    // The copy ends with a NUL, written over the string's own terminator.
    hangman_script_text_copy(text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace hangman::web
