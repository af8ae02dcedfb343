// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace hangman::content {

// The kinds of round a language can be played in.
enum class RoundKind { Letters, Binary };

// What the game knows of a kind of round besides its scene.
struct RoundKindRow {
    // Names it in the catalogs ("round.letters.caption") and in the saved statistics ("english-letters").
    std::string_view key;
    // Its button in the menu, after the language's name: "EnglishLetterButton".
    std::string_view button;
};

// One row a kind. A kind without its row here does not compile: the switch's warning is an error.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr RoundKindRow RowOf(RoundKind kind) {
    switch (kind) {
    case RoundKind::Letters:
        return {.key = "letters", .button = "LetterButton"};
    case RoundKind::Binary:
        return {.key = "binary", .button = "BinaryButton"};
    }
    __builtin_unreachable();
}
#pragma GCC diagnostic pop

// Every kind, in the order of the enumeration.
inline constexpr std::array kRoundKinds{RoundKind::Letters, RoundKind::Binary};
static_assert(static_cast<std::size_t>(kRoundKinds.back()) + 1 == kRoundKinds.size(),
              "every kind of round, in order");

constexpr std::size_t IndexOf(RoundKind kind) { return static_cast<std::size_t>(kind); }

// The kind a catalog names, at build time: a key that names none does not compile.
consteval RoundKind RoundKindOfKey(std::string_view key) {
    for (const RoundKind kind : kRoundKinds) {
        if (RowOf(kind).key == key) {
            return kind;
        }
    }
    throw "no kind of round has this key";
}

} // namespace hangman::content
