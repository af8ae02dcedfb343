#include "frontend/SceneRenderer.hpp"

#include "frontend/Shapes.hpp"
#include "frontend/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hangman::frontend {

namespace {

void Combine(std::uint64_t& seed, std::uint64_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

std::uint32_t Pack(Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

} // namespace

CanvasTransform CanvasTransform::Fit(int outputWidth, int outputHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / engine::kCanvasWidth,
                                 static_cast<float>(outputHeight) / engine::kCanvasHeight);
    return {scale, (static_cast<float>(outputWidth) - engine::kCanvasWidth * scale) / 2.0F,
            (static_cast<float>(outputHeight) - engine::kCanvasHeight * scale) / 2.0F};
}

SDL_FRect CanvasTransform::ToPixels(const engine::Rect& rect) const {
    return {offsetX + rect.x * scale, offsetY + rect.y * scale, rect.w * scale, rect.h * scale};
}

engine::Point CanvasTransform::ToCanvas(float pixelX, float pixelY) const {
    return {(pixelX - offsetX) / scale, (pixelY - offsetY) / scale};
}

SceneRenderer::~SceneRenderer() { Forget(); }

void SceneRenderer::Forget() {
    for (auto& [node, text] : texts_) {
        if (text.texture != nullptr) {
            SDL_DestroyTexture(text.texture);
        }
    }
    texts_.clear();
    for (auto& [key, texture] : boxes_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    boxes_.clear();
}

void SceneRenderer::DrawBox(SDL_FRect box, const BoxKey& key, Color fill, Color border) {
    auto found = boxes_.find(key);
    if (found == boxes_.end()) {
        // Drawn by the CPU and uploaded once: a plain texture costs the GPU less than a render target.
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = DrawOnSurface(
            std::max(key.width, 1), std::max(key.height, 1),
            fill.Visible() ? fill.WithAlpha(0) : border.WithAlpha(0), [&](SDL_Renderer* cpu) {
                const SDL_FRect local{0, 0, static_cast<float>(key.width), static_cast<float>(key.height)};
                if (fill.Visible()) {
                    FillRoundedRect(cpu, local, static_cast<float>(key.radius), fill);
                }
                if (border.Visible() && key.borderWidth > 0) {
                    StrokeRoundedRect(cpu, local, static_cast<float>(key.radius),
                                      static_cast<float>(key.borderWidth) / 4.0F, border);
                }
            });
        if (surface != nullptr) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        found = boxes_.emplace(key, texture).first;
    }
    if (found->second != nullptr) {
        const SDL_FRect at{std::round(box.x), std::round(box.y), static_cast<float>(key.width),
                           static_cast<float>(key.height)};
        SDL_RenderCopyF(renderer_, found->second, nullptr, &at);
    }
}

std::uint64_t SceneRenderer::Signature(const engine::Engine& engine, const PointerState& pointer,
                                       bool muted) const {
    std::uint64_t seed = 0;
    Combine(seed, reinterpret_cast<std::uintptr_t>(&engine.Current()));
    for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            Combine(seed, node->IsActive() ? 1 : 2);
            if (const engine::LabelPart* label = node->LabelPartOrNull()) {
                Combine(seed, label->Revision());
            }
            if (const engine::ButtonPart* button = node->ButtonPartOrNull()) {
                Combine(seed, button->IsInteractable() ? 3 : 4);
            }
        }
    }
    Combine(seed, reinterpret_cast<std::uintptr_t>(pointer.hovered));
    Combine(seed, reinterpret_cast<std::uintptr_t>(pointer.pressed));
    Combine(seed, muted ? 5 : 6);
    return seed;
}

void SceneRenderer::Draw(const engine::Engine& engine, const CanvasTransform& transform,
                         const PointerState& pointer, bool muted) {
    if (lastScene_ != &engine.Current() || lastScale_ != transform.scale) {
        Forget(); // new objects may sit at the addresses of old ones; a new scale needs new textures
        lastScene_ = &engine.Current();
        lastScale_ = transform.scale;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Color letterbox = palette::kLetterbox;
    SDL_SetRenderDrawColor(renderer_, letterbox.r, letterbox.g, letterbox.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect canvas = transform.ToPixels({0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    SDL_SetRenderDrawColor(renderer_, palette::kPaper.r, palette::kPaper.g, palette::kPaper.b, 255);
    SDL_RenderFillRectF(renderer_, &canvas);
    for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            if (node->IsVisible()) {
                DrawObject(engine, *node, transform, pointer);
            }
        }
    }
    DrawSpeaker(transform, muted);
}

void SceneRenderer::DrawObject(const engine::Engine& engine, const engine::ObjectNode& node,
                               const CanvasTransform& transform, const PointerState& pointer) {
    const engine::ObjectLook& look = node.Look();
    const Style& style = StyleFor(look.style);
    const float scale = transform.scale;
    if (look.shape.kind != engine::Shape::Kind::None) {
        const float width = look.shape.width * scale;
        if (look.shape.kind == engine::Shape::Kind::Circle && !look.shape.points.empty()) {
            const engine::Point c = look.shape.points.front();
            StrokeCircle(renderer_, {transform.offsetX + c.x * scale, transform.offsetY + c.y * scale},
                         look.shape.radius * scale, width, style.stroke);
        } else {
            std::vector<Vec> points;
            for (const engine::Point& p : look.shape.points) {
                points.push_back({transform.offsetX + p.x * scale, transform.offsetY + p.y * scale});
            }
            StrokePolyline(renderer_, points, width, style.stroke, false);
        }
        return;
    }

    Color fill = style.fill;
    Color border = style.border;
    Color text = style.text;
    const engine::ButtonPart* button = node.ButtonPartOrNull();
    if (button != nullptr && style.pressable) {
        if (!button->IsInteractable()) {
            fill = Color{236, 230, 219};
            border = Color{0, 0, 0, 0};
            text = Color{170, 164, 154};
        } else if (pointer.pressed == &node && pointer.hovered == &node) {
            fill = fill.Mix(palette::kInk, 0.18F);
        } else if (pointer.hovered == &node && engine.IsPressable(node)) {
            fill = fill.Mix(palette::kTeal, 0.12F);
        }
    }
    const SDL_FRect box = transform.ToPixels(look.rect);
    const bool square = style.radius <= 0 && !(border.Visible() && style.borderWidth > 0);
    if (square && fill.Visible()) {
        // Plain rectangles (backgrounds, dimming, the ad) need no texture of their own.
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRectF(renderer_, &box);
    } else if (fill.Visible() || (border.Visible() && style.borderWidth > 0)) {
        const BoxKey key{static_cast<int>(std::lround(box.w)),
                         static_cast<int>(std::lround(box.h)),
                         static_cast<int>(std::lround(style.radius * scale)),
                         static_cast<int>(std::lround(style.borderWidth * scale * 4)),
                         Pack(fill),
                         Pack(border)};
        DrawBox(box, key, fill, border);
    }
    if (const engine::LabelPart* label = node.LabelPartOrNull(); label != nullptr && label->IsEnabled()) {
        DrawLabel(node, *label, style, text, transform);
    }
}

void SceneRenderer::DrawLabel(const engine::ObjectNode& node, const engine::LabelPart& label,
                              const Style& style, Color color, const CanvasTransform& transform) {
    if (label.GetText().empty()) {
        return;
    }
    const float scale = transform.scale;
    const engine::Rect& rect = node.Look().rect;
    const int maxWidth = static_cast<int>((rect.w - 2 * style.padding - style.rightInset) * scale);
    const int maxHeight = static_cast<int>((rect.h - 2 * style.padding) * scale);
    CachedText& cached = texts_[&node];
    if (cached.texture == nullptr || cached.revision != label.Revision() || cached.scale != scale ||
        cached.color != Pack(color)) {
        if (cached.texture != nullptr) {
            SDL_DestroyTexture(cached.texture);
            cached.texture = nullptr;
        }
        SDL_Surface* surface = RenderLabel(fonts_, platform::ToUtf8(label.GetText()), style, color,
                                           style.fontSize * scale, maxWidth, maxHeight);
        if (surface != nullptr) {
            cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            cached.width = surface->w;
            cached.height = surface->h;
            SDL_FreeSurface(surface);
        }
        cached.revision = label.Revision();
        cached.scale = scale;
        cached.color = Pack(color);
    }
    if (cached.texture == nullptr) {
        return;
    }
    const SDL_FRect box = transform.ToPixels(rect);
    const float pad = style.padding * scale;
    float x = style.align == Style::Align::Left ? box.x + pad
                                                : box.x + (box.w - static_cast<float>(cached.width)) / 2;
    float y = style.align == Style::Align::Left ? box.y + pad
                                                : box.y + (box.h - static_cast<float>(cached.height)) / 2;
    const SDL_FRect at{std::round(x), std::round(y), static_cast<float>(cached.width),
                       static_cast<float>(cached.height)};
    SDL_RenderCopyF(renderer_, cached.texture, nullptr, &at);
}

void SceneRenderer::DrawSpeaker(const CanvasTransform& transform, bool muted) {
    const float s = transform.scale;
    const SDL_FRect box = transform.ToPixels(kSpeakerButton);
    FillRoundedRect(renderer_, box, 10 * s, Color{255, 255, 255, 230});
    StrokeRoundedRect(renderer_, box, 10 * s, 1.5F * s, palette::kLine);
    const float cx = box.x + box.w / 2 - 4 * s;
    const float cy = box.y + box.h / 2;
    const Color ink = muted ? palette::kMuted : palette::kNavy;
    FillConvexPolygon(renderer_,
                      {{cx - 8 * s, cy - 4 * s},
                       {cx - 3 * s, cy - 4 * s},
                       {cx + 3 * s, cy - 9 * s},
                       {cx + 3 * s, cy + 9 * s},
                       {cx - 3 * s, cy + 4 * s},
                       {cx - 8 * s, cy + 4 * s}},
                      ink);
    if (muted) {
        StrokePolyline(renderer_, {{cx + 7 * s, cy - 5 * s}, {cx + 15 * s, cy + 5 * s}}, 2 * s, palette::kRed,
                       false);
        StrokePolyline(renderer_, {{cx + 15 * s, cy - 5 * s}, {cx + 7 * s, cy + 5 * s}}, 2 * s, palette::kRed,
                       false);
    } else {
        for (float r : {7.0F, 12.0F}) {
            std::vector<Vec> arc;
            for (int i = -3; i <= 3; ++i) {
                const float angle = static_cast<float>(i) * 0.28F;
                arc.push_back({cx + 3 * s + r * s * std::cos(angle), cy + r * s * std::sin(angle)});
            }
            StrokePolyline(renderer_, arc, 1.8F * s, ink, false);
        }
    }
}

} // namespace hangman::frontend
