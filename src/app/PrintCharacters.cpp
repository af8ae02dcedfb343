// SPDX-License-Identifier: MIT
// Prints every character the game can draw, in UTF-8, for cutting the page's fonts down to them.
#include "session/DrawnCharacters.hpp"

#include <iostream>

int main(int argc, char** /*argv*/) {
    if (argc != 1) {
        std::cerr << "usage: hangman-characters\n";
        return 2;
    }
    std::cout << hangman::platform::ToUtf8(hangman::session::GameDrawnCharacters()) << '\n';
    return std::cout.flush() ? 0 : 1;
}
