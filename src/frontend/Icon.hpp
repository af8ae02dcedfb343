#pragma once

#include <SDL.h>

#include <string>

namespace hangman::frontend {

// The game's icon, drawn by the program: the gallows and the figure on a rounded tile. The caller
// owns the surface.
SDL_Surface* DrawIcon(int size);

// Writes the icon as a PNG file; false when it cannot.
bool SaveIcon(const std::string& path, int size);

} // namespace hangman::frontend
