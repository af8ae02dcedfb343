#pragma once

#include "frontend/Fonts.hpp"
#include "frontend/Markup.hpp"
#include "frontend/Theme.hpp"

#include <SDL.h>

#include <string_view>

namespace hangman::frontend {

// Renders label text, with its colour mark-up and line breaks, wrapped at a pixel width. When the
// text is taller than the box, it is set again at smaller sizes until it fits. The caller owns the
// surface; null for empty text.
SDL_Surface* RenderLabel(FontCache& fonts, std::string_view utf8, const Style& style, Color color,
                         float pixelSize, int maxWidth, int maxHeight);

} // namespace hangman::frontend
