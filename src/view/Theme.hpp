// SPDX-License-Identifier: MIT
#pragma once

#include "view/Color.hpp"
#include "view/FontWeight.hpp"
#include "view/StyleId.hpp"

#include <cstdint>

namespace hangman::view {

// How one style of the scene layouts is drawn. Sizes are in canvas units.
struct Style {
    enum class Align { Left, Center };
    Color fill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    Color text{0, 0, 0, 0};
    Color stroke{0, 0, 0, 0};
    float fontSize = 16;
    float radius = 10;
    float borderWidth = 0;
    float padding = 4;
    float rightInset = 0; // room kept free at the right, for a button inside the box
    Align align = Align::Center;
    FontWeight weight = FontWeight::Regular;
    bool pressable = false; // drawn with hover, pressed and used states
    // Letters and digits that look alike in the font are told apart: a capital I gets serifs (unlike
    // a small l), a zero a dot (unlike an O).
    bool distinctGlyphs = false;
};

const Style& StyleFor(StyleId style);
// The style by the number the engine keeps; throws std::out_of_range for a number that names none.
const Style& StyleForNumber(std::uint16_t number);

namespace palette {
inline constexpr Color kLetterbox{27, 27, 31};
inline constexpr Color kPaper{246, 241, 232};
inline constexpr Color kInk{38, 42, 56};
inline constexpr Color kMuted{112, 108, 100};
inline constexpr Color kLine{217, 209, 196};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kTeal{42, 157, 143};
// Teal dark enough for text on white, and for white text on it (4.5:1 either way).
inline constexpr Color kDeepTeal{20, 112, 101};
inline constexpr Color kNavy{38, 70, 83};
// The focus ring: a blue that stands 3:1 or more against the paper and the panels; a white halo
// inside it parts it from dark buttons.
inline constexpr Color kFocus{0, 95, 204};
inline constexpr Color kRed{192, 32, 32};
inline constexpr Color kGreen{30, 122, 66};
inline constexpr Color kSand{233, 196, 106};
inline constexpr Color kWood{141, 110, 99};
} // namespace palette

// The looks of a button that is used (can no longer be pressed), hovered and held down; a used key
// whose letter was found or missed is tinted green or red.
namespace button_states {
inline constexpr Color kUsedFill{236, 230, 219};
inline constexpr Color kUsedText{96, 92, 86};
inline constexpr Color kHitFill{218, 241, 226};
inline constexpr Color kHitBorder{120, 190, 146};
inline constexpr Color kHitText{22, 101, 52};
inline constexpr Color kMissFill{251, 226, 222};
inline constexpr Color kMissBorder{226, 150, 142};
inline constexpr Color kMissText{168, 28, 28};
inline constexpr float kPressedMix = 0.18F;
inline constexpr float kHoverMix = 0.12F;
} // namespace button_states

// What marks add to the board: the arrow under a blank that holds a capital, the accent of the result
// card, the flash of a letter just found, and the letters a loss reveals.
namespace marks {
inline constexpr Color kCapitalArrow = palette::kDeepTeal;
inline constexpr Color kWin = palette::kGreen;
inline constexpr Color kLoss = palette::kRed;
inline constexpr Color kFound = palette::kDeepTeal;
// A letter that was not found, shown in its slot once the round is lost.
inline constexpr Color kRevealed = button_states::kMissText;
// The arrow is at least this many canvas units tall, so that it reads at a glance.
inline constexpr float kCapitalArrowSize = 14.0F;
} // namespace marks

} // namespace hangman::view
