#include "frontend/Painter.hpp"

#include "frontend/Shapes.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace hangman::frontend {

namespace {

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

} // namespace

Painter::~Painter() {
    for (auto& [key, entry] : boxes_) {
        SDL_DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : texts_) {
        SDL_DestroyTexture(entry.texture);
    }
}

void Painter::Execute(const view::DrawList& list) {
    ++executions_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(renderer_);
    for (const view::DrawCommand& command : list.commands) {
        std::visit([this](const auto& c) { Draw(c); }, command);
    }
    DropUnused();
}

void Painter::DropUnused() {
    auto drop = [this](auto& cache) {
        std::erase_if(cache, [this](auto& entry) {
            if (entry.second.lastUsed == executions_) {
                return false;
            }
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    };
    drop(boxes_);
    drop(texts_);
}

void Painter::Draw(const view::BoxCommand& box) {
    const bool bordered = box.border.Visible() && box.borderWidth > 0;
    if (box.radius <= 0 && !bordered) {
        // Plain rectangles (backgrounds, dimming, the ad) need no texture of their own.
        const SDL_FRect rect{box.rect.x, box.rect.y, box.rect.w, box.rect.h};
        SDL_SetRenderDrawColor(renderer_, box.fill.r, box.fill.g, box.fill.b, box.fill.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    if (fonts_ == nullptr) {
        // Drawing on a surface of its own: straight onto it.
        const SDL_FRect rect{box.rect.x, box.rect.y, box.rect.w, box.rect.h};
        FillRoundedRect(renderer_, rect, box.radius, box.fill);
        if (bordered) {
            StrokeRoundedRect(renderer_, rect, box.radius, box.borderWidth, box.border);
        }
        return;
    }
    const BoxKey key{Rounded(box.rect.w),          Rounded(box.rect.h), Rounded(box.radius),
                     Rounded(box.borderWidth * 4), box.fill.Packed(),   bordered ? box.border.Packed() : 0};
    if (Texture* texture = BoxTexture(box, key)) {
        const SDL_FRect at{std::round(box.rect.x), std::round(box.rect.y), static_cast<float>(texture->width),
                           static_cast<float>(texture->height)};
        SDL_RenderCopyF(renderer_, texture->texture, nullptr, &at);
    }
}

Painter::Texture* Painter::BoxTexture(const view::BoxCommand& box, const BoxKey& key) {
    auto found = boxes_.find(key);
    if (found == boxes_.end()) {
        const int width = std::get<0>(key);
        const int height = std::get<1>(key);
        const int radius = std::get<2>(key);
        const int border4 = std::get<3>(key);
        const bool bordered = std::get<5>(key) != 0;
        // Drawn by the CPU and uploaded once: a plain texture costs the GPU less than a render target.
        const Color clear = box.fill.Visible() ? box.fill.WithAlpha(0) : box.border.WithAlpha(0);
        SDL_Surface* surface =
            DrawOnSurface(std::max(width, 1), std::max(height, 1), clear, [&](SDL_Renderer* cpu) {
                const SDL_FRect local{0, 0, static_cast<float>(width), static_cast<float>(height)};
                if (box.fill.Visible()) {
                    FillRoundedRect(cpu, local, static_cast<float>(radius), box.fill);
                }
                if (bordered) {
                    StrokeRoundedRect(cpu, local, static_cast<float>(radius),
                                      static_cast<float>(border4) / 4.0F, box.border);
                }
            });
        SDL_Texture* texture = nullptr;
        if (surface != nullptr) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        found = boxes_.emplace(key, Texture{texture, std::max(width, 1), std::max(height, 1)}).first;
    }
    found->second.lastUsed = executions_;
    return &found->second;
}

void Painter::Draw(const view::StrokeCommand& stroke) {
    StrokePolyline(renderer_, stroke.points, stroke.width, stroke.color, stroke.ends);
}

void Painter::Draw(const view::CircleCommand& circle) {
    if (circle.sweep >= 6.28318F) {
        StrokeCircle(renderer_, circle.center, circle.radius, circle.width, circle.color);
    } else if (circle.sweep > 0) {
        StrokeArc(renderer_, circle.center, circle.radius, circle.startAngle, circle.sweep, circle.width,
                  circle.color);
    }
}

void Painter::Draw(const view::PolygonCommand& polygon) {
    FillConvexPolygon(renderer_, polygon.points, polygon.color);
}

void Painter::Draw(const view::TextCommand& text) {
    if (Texture* texture = TextTexture(text)) {
        const SDL_FRect at{std::round(text.x), std::round(text.y), static_cast<float>(texture->width),
                           static_cast<float>(texture->height)};
        SDL_RenderCopyF(renderer_, texture->texture, nullptr, &at);
    }
}

Painter::Texture* Painter::TextTexture(const view::TextCommand& text) {
    if (fonts_ == nullptr || text.utf8.empty()) {
        return nullptr;
    }
    TextKey key{text.utf8, text.pixelSize, text.weight, text.color.Packed()};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        TTF_Font* font = fonts_->Get(text.pixelSize, text.weight);
        if (font == nullptr) {
            return nullptr;
        }
        SDL_Surface* surface = TTF_RenderUTF8_Blended(
            font, text.utf8.c_str(), SDL_Color{text.color.r, text.color.g, text.color.b, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        const Texture entry{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (texture == nullptr) {
            return nullptr;
        }
        if (text.color.a < 255) {
            SDL_SetTextureAlphaMod(texture, text.color.a);
        }
        found = texts_.emplace(std::move(key), entry).first;
    }
    found->second.lastUsed = executions_;
    return &found->second;
}

} // namespace hangman::frontend
