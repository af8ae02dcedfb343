#include "frontend/Icon.hpp"

#include "frontend/Shapes.hpp"
#include "frontend/Theme.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    // A PNG is never much larger than its pixels: what deflate cannot compress, it stores.
    const std::size_t capacity =
        static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) +
        static_cast<std::size_t>(surface->h) + 65536;
    std::vector<unsigned char> png(capacity);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(capacity));
    if (memory == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(surface, memory, 0) == 0;
    const Sint64 length = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!encoded || length <= 0) {
        error = SDL_GetError();
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    errno = 0;
    int reason = 0;
    if (std::fwrite(png.data(), 1, static_cast<std::size_t>(length), file) !=
        static_cast<std::size_t>(length)) {
        reason = errno != 0 ? errno : EIO;
    }
    // Most of the file is written only here, as the buffer is flushed.
    if (std::fclose(file) != 0 && reason == 0) {
        reason = errno != 0 ? errno : EIO;
    }
    if (reason != 0) {
        error = std::strerror(reason);
        return false;
    }
    return true;
}

bool SaveIcon(const std::string& path, int size, std::string& error) {
    SDL_Surface* icon = DrawIcon(size);
    if (icon == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = SavePng(icon, path, error);
    SDL_FreeSurface(icon);
    return saved;
}

} // namespace hangman::frontend
