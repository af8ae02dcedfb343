#include "frontend/Theme.hpp"

#include <cmath>
#include <map>
#include <string>

namespace hangman::frontend {

Color Color::Mix(Color other, float t) const {
    auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

namespace {

using namespace palette;
using Align = Style::Align;

std::map<std::string, Style, std::less<>> MakeStyles() {
    const Style button{.fill = kWhite,
                       .border = kLine,
                       .text = kInk,
                       .fontSize = 16,
                       .radius = 12,
                       .borderWidth = 1.5F,
                       .pressable = true};
    const Style primary{
        .fill = kNavy, .text = kWhite, .fontSize = 17, .radius = 12, .bold = true, .pressable = true};
    Style key = button;
    key.fontSize = 19;
    key.radius = 7;
    Style shift = key;
    shift.text = kTeal;
    shift.fontSize = 22;
    shift.bold = true;
    Style digit = button;
    digit.fontSize = 38;
    digit.bold = true;
    Style accent = primary;
    accent.fill = kTeal;
    accent.fontSize = 14;
    Style barButton = button;
    barButton.fontSize = 14;
    Style icon = button;
    icon.fontSize = 22;
    icon.radius = 22;
    return {
        {"background", {.fill = kPaper, .radius = 0}},
        {"panel", {.fill = kWhite, .border = kLine, .radius = 16, .borderWidth = 1.5F}},
        {"title", {.text = kInk, .fontSize = 22, .bold = true}},
        {"menu-title", {.text = kNavy, .fontSize = 44, .bold = true}},
        {"caption", {.text = kMuted, .fontSize = 13}},
        {"button", button},
        {"bar-button", barButton},
        {"primary-button", primary},
        {"accent-button", accent},
        {"icon-button", icon},
        {"key", key},
        {"shift-key", shift},
        {"digit-key", digit},
        {"wrong-letter",
         {.fill = Color{252, 234, 231},
          .border = Color{232, 163, 155},
          .text = kRed,
          .fontSize = 22,
          .radius = 10,
          .borderWidth = 1.5F,
          .bold = true}},
        {"slot", {.text = kInk, .fontSize = 25, .padding = 0, .bold = true}},
        {"guess-box", {.fill = kWhite, .border = kTeal, .radius = 12, .borderWidth = 2}},
        {"guess", {.text = kInk, .fontSize = 30, .bold = true}},
        {"code",
         {.fill = kWhite,
          .border = kTeal,
          .text = kInk,
          .fontSize = 28,
          .radius = 12,
          .borderWidth = 2,
          .bold = true}},
        {"error", {.text = kRed, .fontSize = 15, .bold = true}},
        {"hint",
         {.fill = Color{255, 248, 225},
          .border = kSand,
          .text = kInk,
          .fontSize = 15,
          .radius = 12,
          .borderWidth = 1.5F,
          .padding = 12,
          .rightInset = 36,
          .align = Align::Left}},
        {"dim", {.fill = Color{20, 22, 30, 150}, .radius = 0}},
        {"card", {.fill = kWhite, .radius = 20}},
        {"result", {.text = kInk, .fontSize = 24, .bold = true}},
        {"gallows", {.stroke = kWood}},
        {"figure", {.stroke = kInk}},
        {"banner", {.fill = kNavy, .text = kWhite, .fontSize = 13, .radius = 0, .padding = 8}},
        {"ad",
         {.fill = Color{29, 53, 87},
          .text = kWhite,
          .fontSize = 21,
          .radius = 0,
          .padding = 28,
          .bold = true}},
        {"countdown",
         {.fill = Color{255, 255, 255, 40}, .text = kWhite, .fontSize = 18, .radius = 20, .bold = true}},
    };
}

} // namespace

const Style& StyleFor(std::string_view name) {
    static const std::map<std::string, Style, std::less<>> styles = MakeStyles();
    static const Style plain{.text = palette::kInk};
    auto found = styles.find(name);
    return found == styles.end() ? plain : found->second;
}

} // namespace hangman::frontend
