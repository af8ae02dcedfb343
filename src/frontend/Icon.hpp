// SPDX-License-Identifier: MIT
#pragma once

#include "view/Icon.hpp"

#include <SDL.h>

#include <functional>
#include <string>

namespace hangman::frontend {

// The game's icon as a surface; the caller owns it.
SDL_Surface* DrawIcon(int size, view::IconShape shape = view::IconShape::Rounded);

// Asked while a write waits (a FIFO with no reader yet, a full pipe): true gives up.
using StopRequested = std::function<bool()>;

// Writes the surface as a PNG file. The picture is encoded in memory first and then written with
// every write checked, closing the file included: false, with the reason in error, when it fails or
// when `stopped` gave up a wait.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error,
             const StopRequested& stopped = {});

// Writes the icon as a PNG file; false, with the reason in error, when it cannot.
bool SaveIcon(const std::string& path, int size, view::IconShape shape, std::string& error,
              const StopRequested& stopped = {});

} // namespace hangman::frontend
