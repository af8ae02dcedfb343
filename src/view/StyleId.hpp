// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace hangman::view {

// The looks of the theme. A scene layout names one for each object; the engine keeps it as a number.
enum class StyleId : std::uint16_t {
    Plain, // no box, ink text
    Background,
    Panel,
    Title,
    MenuTitle,
    Caption,
    Help,
    Button,
    BarButton,
    PrimaryButton,
    AccentButton,
    IconButton,
    Key,
    ShiftKey,
    DigitKey,
    WrongLetter,
    Slot,
    GuessBox,
    Guess,
    Code,
    Error,
    Hint,
    Dim,
    Card,
    Result,
    Gallows,
    Figure,
    Banner,
    Ad,
    Countdown,
    CodeCard,
    CodeCardLetter,
    Bar,
    Figures,
    AdTile,
    AdTrack,
    Picture, // a figure drawn at once, as the menu's picture
};

inline constexpr std::size_t kStyleCount = static_cast<std::size_t>(StyleId::Picture) + 1;

constexpr std::uint16_t StyleNumber(StyleId style) { return static_cast<std::uint16_t>(style); }

} // namespace hangman::view
