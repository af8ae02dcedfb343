#pragma once

#include "view/Color.hpp"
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
    bool bold = false;
    bool pressable = false; // drawn with hover, pressed and used states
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
inline constexpr Color kNavy{38, 70, 83};
inline constexpr Color kRed{214, 40, 40};
inline constexpr Color kSand{233, 196, 106};
inline constexpr Color kWood{141, 110, 99};
} // namespace palette

// The looks of a button that is used (can no longer be pressed), hovered and held down.
namespace button_states {
inline constexpr Color kUsedFill{236, 230, 219};
inline constexpr Color kUsedText{170, 164, 154};
inline constexpr float kPressedMix = 0.18F;
inline constexpr float kHoverMix = 0.12F;
} // namespace button_states

} // namespace hangman::view
