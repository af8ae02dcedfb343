#pragma once

#include "view/Icon.hpp"

#include <SDL.h>

#include <string>

namespace hangman::frontend {

// The game's icon as a surface; the caller owns it.
SDL_Surface* DrawIcon(int size, view::IconShape shape = view::IconShape::Rounded);

// Writes the surface as a PNG file. The picture is encoded in memory first and then written with
// every write checked, closing the file included: false, with the reason in error, when it fails.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

// Writes the icon as a PNG file; false, with the reason in error, when it cannot.
bool SaveIcon(const std::string& path, int size, view::IconShape shape, std::string& error);

} // namespace hangman::frontend
