// SPDX-License-Identifier: MIT
#pragma once

#include "frontend/Fonts.hpp"
#include "view/DrawList.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace hangman::frontend {

// Executes a draw list on an SDL renderer. Rounded boxes are drawn once into a texture and copied after
// that, text runs are rendered once into a texture; both are kept while they are drawn, keyed on how
// they look, and dropped once a draw no longer uses them. Update redraws only where a list differs from
// the one it drew before.
class Painter {
public:
    // Without fonts, text runs are skipped (the icon has none).
    Painter(SDL_Renderer* renderer, FontCache* fonts) : renderer_(renderer), fonts_(fonts) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws every command of the list; the next Update draws everything.
    void Execute(const view::DrawList& list);
    // Draws the list where it differs from the last one Update drew, on a target that kept that picture:
    // the part of the output redrawn, empty when nothing changed. Everything is drawn again when there is
    // no last picture, the output's size changed or more than half of it changed.
    SDL_Rect Update(view::DrawList list);
    // The target lost its picture (exposed, resized, drawn on by others): the next Update draws everything.
    void Forget() { last_.reset(); }
    // The renderer lost its textures.
    void DropTextures();

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using BoxKey = std::tuple<int, int, int, int, std::uint32_t, std::uint32_t>;
    using TextKey = std::tuple<std::string, int, view::FontWeight, std::uint32_t>;

    // Where a command draws, and the texture it copies if any.
    struct Placed {
        SDL_Rect bounds{};
        Texture* texture = nullptr;
    };
    struct Picture {
        view::DrawList list;
        std::vector<Placed> placed;
    };

    Placed Place(const view::DrawCommand& command);
    Placed Place(const view::BoxCommand& box);
    Placed Place(const view::TextCommand& text);
    // Clears the area (all of the target without one) and draws the commands that reach into it, from the
    // last opaque rectangle over all of it on.
    void DrawPicture(const view::DrawList& list, const std::vector<Placed>& placed, const SDL_Rect* area);
    void Draw(const view::BoxCommand& box, const Texture* texture);
    void Draw(const view::StrokeCommand& stroke, const Texture* texture);
    void Draw(const view::CircleCommand& circle, const Texture* texture);
    void Draw(const view::PolygonCommand& polygon, const Texture* texture);
    void Draw(const view::TextCommand& text, const Texture* texture);
    Texture* BoxTexture(const view::BoxCommand& box, const BoxKey& key);
    Texture* TextTexture(const view::TextCommand& text);
    void DropUnused();

    SDL_Renderer* renderer_;
    FontCache* fonts_;
    std::uint64_t executions_ = 0;
    std::map<BoxKey, Texture> boxes_;
    std::map<TextKey, Texture> texts_;
    std::optional<Picture> last_;
};

} // namespace hangman::frontend
