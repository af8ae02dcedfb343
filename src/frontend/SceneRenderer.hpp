#pragma once

#include "engine/Engine.hpp"
#include "frontend/Fonts.hpp"
#include "frontend/Theme.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace hangman::frontend {

// Where the canvas lands in output pixels: scaled to fit, centred, letterboxed.
struct CanvasTransform {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static CanvasTransform Fit(int outputWidth, int outputHeight);
    SDL_FRect ToPixels(const engine::Rect& rect) const;
    engine::Point ToCanvas(float pixelX, float pixelY) const;
};

// What the pointer is doing, for the hover and pressed looks of buttons.
struct PointerState {
    const engine::ObjectNode* hovered = nullptr;
    const engine::ObjectNode* pressed = nullptr;
};

// The small speaker in the top right corner, beside the banner.
inline constexpr engine::Rect kSpeakerButton{322, 3, 36, 44};

// Draws the running scene and the overlay above it. A label's text becomes a texture when its text or
// look changes, never on every frame.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const engine::Engine& engine, const CanvasTransform& transform, const PointerState& pointer,
              bool muted);
    // Changes whenever something that is drawn changes.
    std::uint64_t Signature(const engine::Engine& engine, const PointerState& pointer, bool muted) const;
    void Forget(); // drops every cached texture, as when the scene is replaced

private:
    struct CachedText {
        unsigned revision = 0;
        float scale = 0;
        std::uint32_t color = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A box (fill and border) of one size and look, drawn once into a texture and copied after that.
    struct BoxKey {
        int width, height, radius, borderWidth;
        std::uint32_t fill, border;
        bool operator<(const BoxKey& other) const {
            return std::tie(width, height, radius, borderWidth, fill, border) <
                   std::tie(other.width, other.height, other.radius, other.borderWidth, other.fill,
                            other.border);
        }
    };
    void DrawBox(SDL_FRect box, const BoxKey& key, Color fill, Color border);

    void DrawObject(const engine::Engine& engine, const engine::ObjectNode& node,
                    const CanvasTransform& transform, const PointerState& pointer);
    void DrawLabel(const engine::ObjectNode& node, const engine::LabelPart& label, const Style& style,
                   Color color, const CanvasTransform& transform);
    void DrawSpeaker(const CanvasTransform& transform, bool muted);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<const engine::ObjectNode*, CachedText> texts_;
    std::map<BoxKey, SDL_Texture*> boxes_;
    const engine::Scene* lastScene_ = nullptr;
    float lastScale_ = 0;
};

} // namespace hangman::frontend
