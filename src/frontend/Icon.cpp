#include "frontend/Icon.hpp"

#include "frontend/Painter.hpp"
#include "frontend/Shapes.hpp"

#include <SDL_image.h>

namespace hangman::frontend {

SDL_Surface* DrawIcon(int size, view::IconShape shape) {
    const view::DrawList drawing = view::IconDrawing(size, shape);
    return DrawOnSurface(size, size, drawing.clear, [&drawing](SDL_Renderer* renderer) {
        Painter painter(renderer, nullptr);
        painter.Execute(drawing);
    });
}

bool SaveIcon(const std::string& path, int size, view::IconShape shape) {
    SDL_Surface* icon = DrawIcon(size, shape);
    const bool saved = icon != nullptr && IMG_SavePNG(icon, path.c_str()) == 0;
    if (icon != nullptr) {
        SDL_FreeSurface(icon);
    }
    return saved;
}

} // namespace hangman::frontend
