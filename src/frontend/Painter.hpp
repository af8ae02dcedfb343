#pragma once

#include "frontend/Fonts.hpp"
#include "view/DrawList.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace hangman::frontend {

// Executes a draw list on an SDL renderer. Rounded boxes are drawn once into a texture and copied after
// that, text runs are rendered once into a texture; both are kept while they are drawn, keyed on how
// they look, and dropped once a draw no longer uses them.
class Painter {
public:
    // Without fonts, text runs are skipped (the icon has none).
    Painter(SDL_Renderer* renderer, FontCache* fonts) : renderer_(renderer), fonts_(fonts) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws every command of the list.
    void Execute(const view::DrawList& list);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using BoxKey = std::tuple<int, int, int, int, std::uint32_t, std::uint32_t>;
    using TextKey = std::tuple<std::string, int, view::FontWeight, std::uint32_t>;

    void Draw(const view::BoxCommand& box);
    void Draw(const view::StrokeCommand& stroke);
    void Draw(const view::CircleCommand& circle);
    void Draw(const view::PolygonCommand& polygon);
    void Draw(const view::TextCommand& text);
    Texture* BoxTexture(const view::BoxCommand& box, const BoxKey& key);
    Texture* TextTexture(const view::TextCommand& text);
    void DropUnused();

    SDL_Renderer* renderer_;
    FontCache* fonts_;
    std::uint64_t executions_ = 0;
    std::map<BoxKey, Texture> boxes_;
    std::map<TextKey, Texture> texts_;
};

} // namespace hangman::frontend
