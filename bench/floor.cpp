// SPDX-License-Identifier: MIT
// The floor the game is measured against: the same window and renderer, chosen the same way (a
// hardware renderer, or SDL's software renderer where OpenGL is only emulated), one frame presented.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

bool IsEmulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(0x1F01) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer_name(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (renderer_name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hangman", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && SDL_getenv("SDL_RENDER_DRIVER") == nullptr && IsEmulatedOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 246, 241, 232, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-frame %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
