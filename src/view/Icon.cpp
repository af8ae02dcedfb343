// SPDX-License-Identifier: MIT
#include "view/Icon.hpp"

#include "view/Theme.hpp"

namespace hangman::view {

DrawList IconDrawing(int size, IconShape shape) {
    DrawList out{.width = size, .height = size, .clear = palette::kNavy.WithAlpha(0)};
    const float full = static_cast<float>(size);
    const bool maskable = shape == IconShape::Maskable;
    if (maskable) {
        out.commands.emplace_back(BoxCommand{.rect = {0, 0, full, full}, .fill = palette::kNavy});
    } else {
        const float u = full / 64.0F;
        out.commands.emplace_back(
            BoxCommand{.rect = {1 * u, 1 * u, 62 * u, 62 * u}, .radius = 14 * u, .fill = palette::kNavy});
    }
    // The drawing on a 64-unit grid, shrunk into the safe zone for a maskable icon.
    const float s = maskable ? full * 0.8F / 64.0F : full / 64.0F;
    const float o = maskable ? full * 0.1F : 0.0F;
    auto at = [s, o](float x, float y) { return Vec{o + x * s, o + y * s}; };
    const float beam = 4.5F * s;
    const Color wood = palette::kSand;
    out.commands.emplace_back(
        StrokeCommand{.points = {at(12, 54), at(40, 54)}, .width = beam, .color = wood});
    out.commands.emplace_back(StrokeCommand{
        .points = {at(20, 54), at(20, 11), at(44, 11), at(44, 17)}, .width = beam, .color = wood});
    const float line = 3.2F * s;
    const Color chalk = palette::kWhite;
    out.commands.emplace_back(
        CircleCommand{.center = at(44, 23.5F), .radius = 5.5F * s, .width = line, .color = chalk});
    out.commands.emplace_back(
        StrokeCommand{.points = {at(44, 29), at(44, 42)}, .width = line, .color = chalk});
    out.commands.emplace_back(
        StrokeCommand{.points = {at(37, 36), at(44, 32), at(51, 36)}, .width = line, .color = chalk});
    out.commands.emplace_back(
        StrokeCommand{.points = {at(38, 50), at(44, 42), at(50, 50)}, .width = line, .color = chalk});
    return out;
}

} // namespace hangman::view
