#include "frontend/Icon.hpp"

#include "frontend/Painter.hpp"
#include "frontend/Shapes.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace hangman::frontend {

SDL_Surface* DrawIcon(int size, view::IconShape shape) {
    const view::DrawList drawing = view::IconDrawing(size, shape);
    return DrawOnSurface(size, size, drawing.clear, [&drawing](SDL_Renderer* renderer) {
        Painter painter(renderer, nullptr);
        painter.Execute(drawing);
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

bool SaveIcon(const std::string& path, int size, view::IconShape shape, std::string& error) {
    SDL_Surface* icon = DrawIcon(size, shape);
    if (icon == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = SavePng(icon, path, error);
    SDL_FreeSurface(icon);
    return saved;
}

} // namespace hangman::frontend
