// SPDX-License-Identifier: MIT
#include "view/Theme.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hangman::view {

Color Color::Mix(Color other, float t) const {
    auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

double Luminance(Color color) {
    auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

using namespace palette;
using Align = Style::Align;

// Every style has its entry: a style added to StyleId and forgotten here fails to build (-Wswitch).
constexpr Style Make(StyleId id) {
    const Style button{.fill = kWhite,
                       .border = kLine,
                       .text = kInk,
                       .fontSize = 16,
                       .radius = 12,
                       .borderWidth = 1.5F,
                       .pressable = true};
    const Style primary{.fill = kNavy,
                        .text = kWhite,
                        .fontSize = 17,
                        .radius = 12,
                        .weight = FontWeight::Bold,
                        .pressable = true};
    switch (id) {
    case StyleId::Plain:
        return {.text = kInk};
    case StyleId::Background:
        return {.fill = kPaper, .radius = 0};
    case StyleId::Panel:
        return {.fill = kWhite, .border = kLine, .radius = 16, .borderWidth = 1.5F};
    case StyleId::Title:
        return {.text = kInk, .fontSize = 22, .weight = FontWeight::Bold};
    case StyleId::MenuTitle:
        return {.text = kNavy, .fontSize = 44, .weight = FontWeight::Bold};
    case StyleId::Caption:
        return {.text = kMuted, .fontSize = 13};
    case StyleId::Help:
        return {.text = kMuted, .fontSize = 13, .padding = 2};
    case StyleId::Button:
        return button;
    case StyleId::BarButton: {
        Style bar = button;
        bar.fontSize = 14;
        return bar;
    }
    case StyleId::PrimaryButton:
        return primary;
    case StyleId::AccentButton: {
        Style accent = primary;
        accent.fill = kDeepTeal;
        accent.fontSize = 14;
        return accent;
    }
    case StyleId::IconButton: {
        Style icon = button;
        icon.fontSize = 22;
        icon.radius = 22;
        return icon;
    }
    case StyleId::Key: {
        Style key = button;
        key.fontSize = 19;
        key.radius = 7;
        key.distinctGlyphs = true;
        return key;
    }
    case StyleId::ShiftKey: {
        Style shift = button;
        shift.fontSize = 22;
        shift.radius = 7;
        shift.text = kDeepTeal;
        shift.weight = FontWeight::Bold;
        return shift;
    }
    case StyleId::DigitKey: {
        Style digit = button;
        digit.fontSize = 38;
        digit.weight = FontWeight::Bold;
        digit.distinctGlyphs = true;
        return digit;
    }
    case StyleId::WrongLetter:
        return {.fill = Color{252, 234, 231},
                .border = Color{232, 163, 155},
                .text = kRed,
                .fontSize = 22,
                .radius = 10,
                .borderWidth = 1.5F,
                .weight = FontWeight::Bold,
                .distinctGlyphs = true};
    case StyleId::Slot:
        return {
            .text = kInk, .fontSize = 25, .padding = 0, .weight = FontWeight::Bold, .distinctGlyphs = true};
    case StyleId::GuessBox:
        return {.fill = kWhite, .border = kTeal, .radius = 12, .borderWidth = 2};
    case StyleId::Guess:
        return {.text = kInk, .fontSize = 30, .weight = FontWeight::Bold, .distinctGlyphs = true};
    case StyleId::Code:
        return {.fill = kWhite,
                .border = kTeal,
                .text = kInk,
                .fontSize = 28,
                .radius = 12,
                .borderWidth = 2,
                .weight = FontWeight::Bold,
                .distinctGlyphs = true};
    case StyleId::Error:
        return {.text = kRed, .fontSize = 15, .weight = FontWeight::Bold};
    case StyleId::Hint:
        return {.fill = Color{255, 248, 225},
                .border = kSand,
                .text = kInk,
                .fontSize = 15,
                .radius = 12,
                .borderWidth = 1.5F,
                .padding = 12,
                .rightInset = 36,
                .align = Align::Left};
    case StyleId::Dim:
        return {.fill = Color{20, 22, 30, 150}, .radius = 0};
    case StyleId::Card:
        return {.fill = kWhite, .radius = 20};
    case StyleId::Result:
        return {.text = kInk, .fontSize = 24, .weight = FontWeight::Bold, .distinctGlyphs = true};
    case StyleId::Gallows:
        return {.stroke = kWood};
    case StyleId::Figure:
        return {.stroke = kInk};
    case StyleId::Banner:
        return {.fill = kNavy, .text = kWhite, .fontSize = 13, .radius = 0, .padding = 8};
    case StyleId::Ad:
        return {.fill = Color{29, 53, 87},
                .text = kWhite,
                .fontSize = 21,
                .radius = 0,
                .padding = 28,
                .weight = FontWeight::Bold};
    case StyleId::Countdown:
        return {.fill = Color{255, 255, 255, 40},
                .text = kWhite,
                .fontSize = 18,
                .radius = 20,
                .weight = FontWeight::Bold};
    case StyleId::CodeCard:
        return {.text = kInk, .fontSize = 17, .padding = 4, .align = Align::Left, .distinctGlyphs = true};
    case StyleId::CodeCardLetter:
        return {.text = kDeepTeal,
                .fontSize = 17,
                .padding = 4,
                .align = Align::Left,
                .weight = FontWeight::Bold,
                .distinctGlyphs = true};
    case StyleId::Bar:
        return {.fill = kTeal, .radius = 2};
    case StyleId::Figures:
        return {.text = kInk, .fontSize = 13, .padding = 2, .align = Align::Left};
    case StyleId::AdTile:
        return {.fill = kSand, .text = kNavy, .fontSize = 28, .radius = 12, .weight = FontWeight::Bold};
    case StyleId::AdTrack:
        return {.fill = Color{255, 255, 255, 60}, .radius = 3};
    case StyleId::Picture:
        return {.stroke = kInk};
    }
    throw std::out_of_range("no such style");
}

// Worked out by the compiler: the module carries the table, not the code that fills it.
constexpr std::array<Style, kStyleCount> kStyles = [] {
    std::array<Style, kStyleCount> all{};
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        all[i] = Make(static_cast<StyleId>(i));
    }
    return all;
}();

} // namespace

const Style& StyleFor(StyleId style) { return StyleForNumber(StyleNumber(style)); }

const Style& StyleForNumber(std::uint16_t number) {
    if (number >= kStyleCount) {
        throw std::out_of_range("no style number " + std::to_string(number) + " in the theme");
    }
    return kStyles[number];
}

} // namespace hangman::view
