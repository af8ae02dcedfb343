// SPDX-License-Identifier: MIT
#pragma once

#include "view/Color.hpp"
#include "view/DrawList.hpp"

#include <SDL.h>

#include <functional>
#include <vector>

namespace hangman::frontend {

using view::Color;
using view::PathEnds;
using view::Vec;

// Anti-aliased drawing with triangles: every edge gets a one-pixel fringe that fades to nothing.
void FillConvexPolygon(SDL_Renderer* renderer, const std::vector<Vec>& points, Color color);
void FillRoundedRect(SDL_Renderer* renderer, SDL_FRect rect, float radius, Color color);
void StrokeRoundedRect(SDL_Renderer* renderer, SDL_FRect rect, float radius, float width, Color color);
void StrokePolyline(SDL_Renderer* renderer, const std::vector<Vec>& points, float width, Color color,
                    PathEnds ends);
void StrokeCircle(SDL_Renderer* renderer, Vec center, float radius, float width, Color color);
// Part of a circle's outline: from the start angle over the sweep, in radians, clockwise from the right.
void StrokeArc(SDL_Renderer* renderer, Vec center, float radius, float startAngle, float sweep, float width,
               Color color);
void FillCircle(SDL_Renderer* renderer, Vec center, float radius, Color color);

std::vector<Vec> RoundedRectOutline(SDL_FRect rect, float radius);

// Draws on a new surface with the CPU, starting from a transparent clear colour. The caller owns it.
SDL_Surface* DrawOnSurface(int width, int height, Color clear,
                           const std::function<void(SDL_Renderer*)>& draw);

} // namespace hangman::frontend
