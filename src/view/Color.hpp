// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hangman::view {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool Visible() const { return a > 0; }
    Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Mixes towards another colour by t from 0 to 1.
    Color Mix(Color other, float t) const;
    // One number for the colour, for keys and signatures.
    std::uint32_t Packed() const {
        return (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
               (static_cast<std::uint32_t>(b) << 8) | a;
    }
    bool operator==(const Color&) const = default;
};

// The relative luminance of WCAG 2, and the contrast ratio of two opaque colours (1 to 21).
double Luminance(Color color);
double Contrast(Color a, Color b);

} // namespace hangman::view
