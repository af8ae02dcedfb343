#pragma once

#include <cstdint>
#include <string_view>

namespace hangman::frontend {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool Visible() const { return a > 0; }
    Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Mixes towards another colour by t from 0 to 1.
    Color Mix(Color other, float t) const;
};

// How one style name of the scene layouts is drawn. Sizes are in canvas pixels.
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

const Style& StyleFor(std::string_view name);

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

} // namespace hangman::frontend
