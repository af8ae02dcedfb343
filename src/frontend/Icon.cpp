#include "frontend/Icon.hpp"

#include "frontend/Shapes.hpp"
#include "frontend/Theme.hpp"

#include <SDL_image.h>

namespace hangman::frontend {

SDL_Surface* DrawIcon(int size) {
    return DrawOnSurface(size, size, palette::kNavy.WithAlpha(0), [size](SDL_Renderer* renderer) {
        const float s = static_cast<float>(size) / 64.0F;
        FillRoundedRect(renderer, {1 * s, 1 * s, 62 * s, 62 * s}, 14 * s, palette::kNavy);
        const Color wood = palette::kSand;
        const float beam = 4.5F * s;
        StrokePolyline(renderer, {{12 * s, 54 * s}, {40 * s, 54 * s}}, beam, wood, false);
        StrokePolyline(renderer, {{20 * s, 54 * s}, {20 * s, 11 * s}, {44 * s, 11 * s}, {44 * s, 17 * s}},
                       beam, wood, false);
        const Color chalk = palette::kWhite;
        const float line = 3.2F * s;
        StrokeCircle(renderer, {44 * s, 23.5F * s}, 5.5F * s, line, chalk);
        StrokePolyline(renderer, {{44 * s, 29 * s}, {44 * s, 42 * s}}, line, chalk, false);
        StrokePolyline(renderer, {{37 * s, 36 * s}, {44 * s, 32 * s}, {51 * s, 36 * s}}, line, chalk, false);
        StrokePolyline(renderer, {{38 * s, 50 * s}, {44 * s, 42 * s}, {50 * s, 50 * s}}, line, chalk, false);
    });
}

bool SaveIcon(const std::string& path, int size) {
    SDL_Surface* icon = DrawIcon(size);
    const bool saved = icon != nullptr && IMG_SavePNG(icon, path.c_str()) == 0;
    if (icon != nullptr) {
        SDL_FreeSurface(icon);
    }
    return saved;
}

} // namespace hangman::frontend
