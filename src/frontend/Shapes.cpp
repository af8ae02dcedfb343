// SPDX-License-Identifier: MIT
#include "frontend/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hangman::frontend {

namespace {

constexpr float kFringe = 1.0F;

SDL_Vertex Vertex(Vec at, Color color) {
    return SDL_Vertex{{at.x, at.y}, {color.r, color.g, color.b, color.a}, {0, 0}};
}

Vec Normalised(Vec v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? Vec{v.x / length, v.y / length} : Vec{0, 0};
}

int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.8F), 8, 64); }

} // namespace

std::vector<Vec> RoundedRectOutline(SDL_FRect rect, float radius) {
    radius = std::clamp(radius, 0.0F, std::min(rect.w, rect.h) / 2.0F);
    std::vector<Vec> points;
    if (radius < 0.5F) {
        return {{rect.x, rect.y},
                {rect.x + rect.w, rect.y},
                {rect.x + rect.w, rect.y + rect.h},
                {rect.x, rect.y + rect.h}};
    }
    const int steps = std::max(3, SegmentsFor(radius) / 4);
    const Vec centres[4] = {{rect.x + rect.w - radius, rect.y + radius},
                            {rect.x + rect.w - radius, rect.y + rect.h - radius},
                            {rect.x + radius, rect.y + rect.h - radius},
                            {rect.x + radius, rect.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (static_cast<float>(corner) - 1.0F) * std::numbers::pi_v<float> / 2.0F;
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                start + static_cast<float>(i) / static_cast<float>(steps) * std::numbers::pi_v<float> / 2.0F;
            points.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return points;
}

void FillConvexPolygon(SDL_Renderer* renderer, const std::vector<Vec>& points, Color color) {
    if (points.size() < 3 || !color.Visible()) {
        return;
    }
    Vec centre{};
    for (const Vec& p : points) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(points.size());
    centre.y /= static_cast<float>(points.size());
    const Color clear = color.WithAlpha(0);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size() * 9);
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec a = points[i];
        const Vec b = points[(i + 1) % n];
        vertices.push_back(Vertex(centre, color));
        vertices.push_back(Vertex(a, color));
        vertices.push_back(Vertex(b, color));
        // The fringe: pushed outwards from the centre by one pixel.
        const Vec outA = Normalised({a.x - centre.x, a.y - centre.y});
        const Vec outB = Normalised({b.x - centre.x, b.y - centre.y});
        const Vec a2{a.x + outA.x * kFringe, a.y + outA.y * kFringe};
        const Vec b2{b.x + outB.x * kFringe, b.y + outB.y * kFringe};
        for (Vec v : {a, b, b2, a, b2, a2}) {
            const bool outer = (v.x == a2.x && v.y == a2.y) || (v.x == b2.x && v.y == b2.y);
            vertices.push_back(Vertex(v, outer ? clear : color));
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void FillRoundedRect(SDL_Renderer* renderer, SDL_FRect rect, float radius, Color color) {
    FillConvexPolygon(renderer, RoundedRectOutline(rect, radius), color);
}

void StrokePolyline(SDL_Renderer* renderer, const std::vector<Vec>& points, float width, Color color,
                    PathEnds ends) {
    const bool closed = ends == PathEnds::Closed;
    if (points.size() < 2 || !color.Visible()) {
        return;
    }
    const Color clear = color.WithAlpha(0);
    const float half = std::max(width / 2.0F - kFringe / 2.0F, 0.25F);
    std::vector<SDL_Vertex> vertices;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec a = points[i];
        const Vec b = points[(i + 1) % points.size()];
        const Vec d = Normalised({b.x - a.x, b.y - a.y});
        const Vec n{-d.y, d.x};
        auto offset = [&](Vec p, float by) { return Vec{p.x + n.x * by, p.y + n.y * by}; };
        // Core quad, then a fringe on each side whose outer edge is transparent.
        const Vec ca = offset(a, half), cb = offset(b, half), da = offset(a, -half), db = offset(b, -half);
        const Vec fa = offset(a, half + kFringe), fb = offset(b, half + kFringe);
        const Vec ga = offset(a, -half - kFringe), gb = offset(b, -half - kFringe);
        const SDL_Vertex quad[] = {Vertex(ca, color), Vertex(cb, color), Vertex(db, color), Vertex(ca, color),
                                   Vertex(db, color), Vertex(da, color), Vertex(ca, color), Vertex(fa, clear),
                                   Vertex(fb, clear), Vertex(ca, color), Vertex(fb, clear), Vertex(cb, color),
                                   Vertex(da, color), Vertex(db, color), Vertex(gb, clear), Vertex(da, color),
                                   Vertex(gb, clear), Vertex(ga, clear)};
        vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    // Round joints and ends.
    for (const Vec& point : points) {
        FillCircle(renderer, point, width / 2.0F, color);
    }
}

void StrokeRoundedRect(SDL_Renderer* renderer, SDL_FRect rect, float radius, float width, Color color) {
    const float inset = width / 2.0F;
    const SDL_FRect inner{rect.x + inset, rect.y + inset, rect.w - width, rect.h - width};
    std::vector<Vec> outline = RoundedRectOutline(inner, std::max(radius - inset, 0.0F));
    const Color clear = color.WithAlpha(0);
    const float half = std::max(width / 2.0F, 0.5F);
    std::vector<SDL_Vertex> vertices;
    const std::size_t n = outline.size();
    Vec centre{rect.x + rect.w / 2.0F, rect.y + rect.h / 2.0F};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec a = outline[i];
        const Vec b = outline[(i + 1) % n];
        auto along = [&](Vec p, float by) {
            const Vec out = Normalised({p.x - centre.x, p.y - centre.y});
            return Vec{p.x + out.x * by, p.y + out.y * by};
        };
        const Vec ia = along(a, -half), ib = along(b, -half), oa = along(a, half), ob = along(b, half);
        const Vec ia2 = along(a, -half - kFringe), ib2 = along(b, -half - kFringe);
        const Vec oa2 = along(a, half + kFringe), ob2 = along(b, half + kFringe);
        const SDL_Vertex quad[] = {Vertex(ia, color), Vertex(oa, color),  Vertex(ob, color),
                                   Vertex(ia, color), Vertex(ob, color),  Vertex(ib, color),
                                   Vertex(oa, color), Vertex(oa2, clear), Vertex(ob2, clear),
                                   Vertex(oa, color), Vertex(ob2, clear), Vertex(ob, color),
                                   Vertex(ia, color), Vertex(ib, color),  Vertex(ib2, clear),
                                   Vertex(ia, color), Vertex(ib2, clear), Vertex(ia2, clear)};
        vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void StrokeCircle(SDL_Renderer* renderer, Vec center, float radius, float width, Color color) {
    const SDL_FRect box{center.x - radius - width / 2, center.y - radius - width / 2, 2 * radius + width,
                        2 * radius + width};
    StrokeRoundedRect(renderer, box, radius + width / 2, width, color);
}

void StrokeArc(SDL_Renderer* renderer, Vec center, float radius, float startAngle, float sweep, float width,
               Color color) {
    const int steps = std::max(
        2, static_cast<int>(SegmentsFor(radius) * std::abs(sweep) / (2 * std::numbers::pi_v<float>)));
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    StrokePolyline(renderer, points, width, color, PathEnds::Open);
}

SDL_Surface* DrawOnSurface(int width, int height, Color clear,
                           const std::function<void(SDL_Renderer*)>& draw) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, clear.r, clear.g, clear.b, clear.a));
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        draw(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    }
    return surface;
}

void FillCircle(SDL_Renderer* renderer, Vec center, float radius, Color color) {
    FillRoundedRect(renderer, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color);
}

} // namespace hangman::frontend
