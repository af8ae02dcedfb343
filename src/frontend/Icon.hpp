#pragma once

#include "view/Icon.hpp"

#include <SDL.h>

#include <string>

namespace hangman::frontend {

// The game's icon as a surface; the caller owns it.
SDL_Surface* DrawIcon(int size, view::IconShape shape = view::IconShape::Rounded);

// Writes the icon as a PNG file; false when it cannot.
bool SaveIcon(const std::string& path, int size, view::IconShape shape = view::IconShape::Rounded);

} // namespace hangman::frontend
