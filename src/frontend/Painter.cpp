// SPDX-License-Identifier: MIT
#include "frontend/Painter.hpp"

#include "frontend/Shapes.hpp"
#include "view/DrawListDiff.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace hangman::frontend {

namespace {

// Paints draw lists through an SDL renderer while caching boxes and text as textures. Each command
// is first placed, which finds its bounds and creates or looks up its texture; DrawPicture then
// paints the placed commands, and DropUnused frees what this run did not use. The run counter ties
// these together: a texture stamped with the current number survives. Update also keeps the last
// list with its placements, compares the new list with it and repaints only the changed rectangle.
// Those placements point into the caches, so they must be forgotten or replaced before their
// textures are dropped.
int Rounded(float value) { return static_cast<int>(std::lround(value)); }

// Anti-aliased edges fade out over a pixel beyond a shape's outline; a second pixel covers rounding.
constexpr float kEdgeReach = 2.0F;

// The pixels within reach of the points.
SDL_Rect Around(const std::vector<view::Vec>& points, float reach) {
    // No points give an empty rectangle, which Union passes over and which intersects no area.
    if (points.empty()) {
        return {};
    }
    float left = points.front().x;
    float top = points.front().y;
    float right = left;
    float bottom = top;
    for (const view::Vec& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    reach += kEdgeReach;
    // Rounding goes outward on every side. A line from (10,10) to (20,10) with reach 2 grows by 4
    // in all, giving x 6, y 6, width 18 and height 8.
    const int x = static_cast<int>(std::floor(left - reach));
    const int y = static_cast<int>(std::floor(top - reach));
    return {x, y, static_cast<int>(std::ceil(right + reach)) - x,
            static_cast<int>(std::ceil(bottom + reach)) - y};
}

// Whether the command is an opaque plain rectangle over all of the area, with a pixel to spare for how
// the renderer rounds its edges.
bool Covers(const view::DrawCommand& command, const SDL_Rect& area) {
    const auto* box = std::get_if<view::BoxCommand>(&command);
    // Rounded corners, a border or a translucent fill disqualify a box, since what lies beneath
    // could show through or the border would need its own check.
    if (box == nullptr || box->radius > 0 || (box->border.Visible() && box->borderWidth > 0) ||
        box->fill.a != 255) {
        return false;
    }
    const view::PixelRect& rect = box->rect;
    // For an area at (10,10) of 20 by 20, the box must start at 9 or before and end at 31 or
    // beyond on both axes.
    return rect.x <= static_cast<float>(area.x - 1) && rect.y <= static_cast<float>(area.y - 1) &&
           rect.x + rect.w >= static_cast<float>(area.x + area.w + 1) &&
           rect.y + rect.h >= static_cast<float>(area.y + area.h + 1);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle is left out altogether, so a command that draws nothing, placed at (0,0),
    // does not stretch the result to the corner.
    if (SDL_RectEmpty(&a) == SDL_TRUE) {
        return b;
    }
    if (SDL_RectEmpty(&b) == SDL_TRUE) {
        return a;
    }
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

} // namespace

// The cache entries hold raw pointers, so nothing else frees these textures on destruction. They
// belong to the renderer and must go before it; GameWindow ensures this by declaring its painter
// after the renderer's owner.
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
    // The target is about to show another picture, and the old placements may point at textures
    // that DropUnused frees below.
    Forget();
    std::vector<Placed> placed;
    placed.reserve(list.commands.size());
    for (const view::DrawCommand& command : list.commands) {
        placed.push_back(Place(command));
    }
    DrawPicture(list, placed, nullptr);
    DropUnused();
}

SDL_Rect Painter::Update(view::DrawList list) {
    ++executions_;
    const SDL_Rect output{0, 0, list.width, list.height};
    std::optional<view::DrawListDiff> diff;
    // Without a last picture there is nothing to compare with, and the empty diff makes the whole
    // output count as changed.
    if (last_) {
        diff = view::Diff(last_->list, list);
    }
    const bool whole = !diff || diff->whole;
    Picture picture{.list = std::move(list), .placed = {}};
    const std::vector<view::DrawCommand>& commands = picture.list.commands;
    picture.placed.reserve(commands.size());
    SDL_Rect changed{};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::optional<std::size_t> kept = whole ? std::nullopt : diff->keptFrom[i];
        if (kept) {
            // A kept command takes over its old placement without a cache lookup. Its texture must
            // be stamped here, or DropUnused would free it while the new picture still points to
            // it.
            Placed placed = last_->placed[*kept];
            if (placed.texture != nullptr) {
                placed.texture->lastUsed = executions_;
            }
            picture.placed.push_back(placed);
        } else {
            picture.placed.push_back(Place(commands[i]));
            // Only new or altered commands widen the changed rectangle; the kept ones already
            // stand in the target.
            changed = Union(changed, picture.placed.back().bounds);
        }
    }
    if (!whole) {
        // The places where removed commands stood must be repainted too, so that what lay beneath
        // them shows again.
        for (std::size_t removed : diff->removed) {
            changed = Union(changed, last_->placed[removed].bounds);
        }
        SDL_IntersectRect(&changed, &output, &changed);
    }
    const long long changedArea = static_cast<long long>(changed.w) * changed.h;
    // On an 800 by 600 output of 480000 pixels, a change of 500 by 500 doubles to 500000 and
    // redraws everything, while 400 by 600 doubles to exactly 480000 and stays partial. The
    // products are 64-bit so that large sizes do not overflow.
    if (whole || changedArea * 2 > static_cast<long long>(output.w) * output.h) {
        changed = output;
        DrawPicture(picture.list, picture.placed, nullptr);
    } else if (changedArea > 0) {
        DrawPicture(picture.list, picture.placed, &changed);
    }
    // Replaced only now, because the loops above still read the old placements. From here on the
    // commands reference must not be used, as its list has been moved away.
    last_ = std::move(picture);
    DropUnused();
    return changed;
}

void Painter::DrawPicture(const view::DrawList& list, const std::vector<Placed>& placed,
                          const SDL_Rect* area) {
    // Everything under the last opaque rectangle that covers the area is painted over there.
    std::optional<std::size_t> cover;
    // Searches from the topmost command down. The index is tested before it is decremented, so an
    // empty list ends at once and the unsigned value is not used after wrapping. Without an area
    // the loop does not run.
    for (std::size_t i = list.commands.size(); area != nullptr && i-- > 0;) {
        if (Covers(list.commands[i], *area)) {
            cover = i;
            break;
        }
    }
    if (area != nullptr) {
        SDL_RenderSetClipRect(renderer_, area);
    }
    SDL_SetRenderDrawColor(renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    if (area == nullptr) {
        SDL_RenderClear(renderer_);
    } else if (!cover) {
        // A clear ignores the clip rectangle; a fill that replaces the pixels does what it would there.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, area);
    }
    // If command 2 of five covers the area, painting starts at 2 and commands 0 and 1 are skipped;
    // without a cover it starts at 0.
    const std::size_t first = cover.value_or(0);
    // Needed again after the replacing fill, or translucent colours and soft edges would overwrite
    // what is beneath them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const Texture* texture = placed[i].texture;
        // Commands outside the area are skipped, and the clip rectangle cuts those that reach in
        // only partly.
        if (area == nullptr || SDL_HasIntersection(&placed[i].bounds, area) == SDL_TRUE) {
            std::visit([this, texture](const auto& c) { Draw(c, texture); }, list.commands[i]);
        }
    }
    if (area != nullptr) {
        // The clip is renderer state and would otherwise cut off later drawing.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Painter::DropTextures() {
    // The last picture points into the caches that are about to be emptied. Raising the counter
    // then makes every stamp out of date, so DropUnused removes all entries and the next draw
    // creates them afresh.
    Forget();
    ++executions_;
    DropUnused();
}

void Painter::DropUnused() {
    auto drop = [this](auto& cache) {
        std::erase_if(cache, [this](auto& entry) {
            // Only textures stamped in the current run stay. This must follow the stamping of all
            // the run's commands, since the others are destroyed here.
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

Painter::Placed Painter::Place(const view::DrawCommand& command) {
    return std::visit(
        [this](const auto& c) -> Placed {
            using Command = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<Command, view::BoxCommand> ||
                          std::is_same_v<Command, view::TextCommand>) {
                return Place(c);
            } else if constexpr (std::is_same_v<Command, view::StrokeCommand>) {
                // Half of a stroke's width lies on each side of its path.
                return {.bounds = Around(c.points, c.width / 2), .texture = nullptr};
            } else if constexpr (std::is_same_v<Command, view::CircleCommand>) {
                // A radius of 20 and a width of 4 reach 22 pixels from the centre, and Around adds
                // 2 more. An arc gets the bounds of its full circle, which may be larger than it
                // needs but leaves nothing out.
                const float reach = c.radius + c.width / 2;
                return {.bounds = Around({{c.center.x - reach, c.center.y - reach},
                                          {c.center.x + reach, c.center.y + reach}},
                                         0),
                        .texture = nullptr};
            } else {
                return {.bounds = Around(c.points, 0), .texture = nullptr};
            }
        },
        command);
}

Painter::Placed Painter::Place(const view::BoxCommand& box) {
    const bool bordered = box.border.Visible() && box.borderWidth > 0;
    // These boxes are drawn directly, so they get bounds but no texture. The conditions must agree
    // with those in Draw, which would otherwise wait for a texture that was not made.
    if ((box.radius <= 0 && !bordered) || fonts_ == nullptr) {
        return {.bounds =
                    Around({{box.rect.x, box.rect.y}, {box.rect.x + box.rect.w, box.rect.y + box.rect.h}}, 0),
                .texture = nullptr};
    }
    // The position is not part of the key, so boxes that look alike share one texture wherever
    // they stand. The border width is kept in quarter pixels: 1.5 becomes 6, and BoxTexture
    // divides it back to 1.5.
    const BoxKey key{Rounded(box.rect.w),          Rounded(box.rect.h), Rounded(box.radius),
                     Rounded(box.borderWidth * 4), box.fill.Packed(),   bordered ? box.border.Packed() : 0};
    Texture* texture = BoxTexture(box, key);
    if (texture == nullptr) {
        return {};
    }
    // Matches the rectangle that Draw copies to, as both round the position the same way; no
    // margin is needed because the soft edges lie inside the texture.
    return {.bounds = {Rounded(box.rect.x), Rounded(box.rect.y), texture->width, texture->height},
            .texture = texture};
}

Painter::Placed Painter::Place(const view::TextCommand& text) {
    Texture* texture = TextTexture(text);
    // Empty text, a missing font cache or a failed rendering gives empty bounds and a null
    // texture, which Draw skips.
    if (texture == nullptr) {
        return {};
    }
    return {.bounds = {Rounded(text.x), Rounded(text.y), texture->width, texture->height},
            .texture = texture};
}

void Painter::Draw(const view::BoxCommand& box, const Texture* texture) {
    const bool bordered = box.border.Visible() && box.borderWidth > 0;
    if (box.radius <= 0 && !bordered) {
        // Plain rectangles (backgrounds, dimming, the ad) need no texture of their own.
        const SDL_FRect rect{box.rect.x, box.rect.y, box.rect.w, box.rect.h};
        SDL_SetRenderDrawColor(renderer_, box.fill.r, box.fill.g, box.fill.b, box.fill.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // Here a missing font cache also means that boxes bypass the texture cache, as when DrawIcon
    // paints on its surface.
    if (fonts_ == nullptr) {
        // Drawing on a surface of its own: straight onto it.
        const SDL_FRect rect{box.rect.x, box.rect.y, box.rect.w, box.rect.h};
        FillRoundedRect(renderer_, rect, box.radius, box.fill);
        if (bordered) {
            StrokeRoundedRect(renderer_, rect, box.radius, box.borderWidth, box.border);
        }
        return;
    }
    if (texture != nullptr) {
        // Whole-pixel positions at the texture's own size keep its pixels aligned with the output,
        // so the copy is not blurred.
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
        // The clear colour is the fill's, or the border's when there is no fill, with zero alpha.
        // Soft edges therefore blend toward their own colour instead of picking up a dark fringe.
        // A size rounded to zero still gets a surface one pixel across.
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
        // Lets the transparent corners show what is behind the box.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Map entries keep their address while others come and go, which the placements rely on:
        // they hold pointers to these entries. A container that moves its elements would break
        // them.
        found = boxes_.emplace(key, Texture{texture, std::max(width, 1), std::max(height, 1)}).first;
    }
    // Stamped on a hit as well as after creation, so the entry outlives the DropUnused at the end
    // of this run.
    found->second.lastUsed = executions_;
    return &found->second;
}

void Painter::Draw(const view::StrokeCommand& stroke, const Texture* /*texture*/) {
    StrokePolyline(renderer_, stroke.points, stroke.width, stroke.color, stroke.ends);
}

void Painter::Draw(const view::CircleCommand& circle, const Texture* /*texture*/) {
    // The limit lies just below two pi, so a full turn that lost a little in float rounding is
    // still closed as a circle. A sweep of zero or less draws nothing.
    if (circle.sweep >= 6.28318F) {
        StrokeCircle(renderer_, circle.center, circle.radius, circle.width, circle.color);
    } else if (circle.sweep > 0) {
        StrokeArc(renderer_, circle.center, circle.radius, circle.startAngle, circle.sweep, circle.width,
                  circle.color);
    }
}

void Painter::Draw(const view::PolygonCommand& polygon, const Texture* /*texture*/) {
    FillConvexPolygon(renderer_, polygon.points, polygon.color);
}

void Painter::Draw(const view::TextCommand& text, const Texture* texture) {
    if (texture != nullptr) {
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
        // Rendered at full alpha; the text's own alpha is applied to the finished texture below.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(
            font, text.utf8.c_str(), SDL_Color{text.color.r, text.color.g, text.color.b, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // The size is read before the surface is freed, and the texture is checked only
        // afterwards, so the surface is released on failure too.
        const Texture entry{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (texture == nullptr) {
            return nullptr;
        }
        // Scales the whole run evenly: an alpha of 128 draws it at about half strength. Opaque
        // text needs no scaling.
        if (text.color.a < 255) {
            SDL_SetTextureAlphaMod(texture, text.color.a);
        }
        found = texts_.emplace(std::move(key), entry).first;
    }
    found->second.lastUsed = executions_;
    return &found->second;
}

} // namespace hangman::frontend
