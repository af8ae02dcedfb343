// SPDX-License-Identifier: MIT
// The desktop's icons in data/icons are the program's drawing of the icon, pixel for pixel and, for the
// scalable one, shape for shape: they are installed as they are, so a change to the drawing must be
// written into them again (bash scripts/icons.sh).
#include "frontend/Icon.hpp"
#include "view/Icon.hpp"
#include "view/Svg.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace hangman::testing {
namespace {

const std::filesystem::path kIcons = HANGMAN_ICONS_DIR;
const std::string kRemake = "; write the icons again with bash scripts/icons.sh";

// Rows of RGBA bytes, whatever the surface's own format.
std::vector<unsigned char> Pixels(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    std::vector<unsigned char> out;
    if (rgba == nullptr) {
        return out;
    }
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    out.resize(row * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.data() + row * static_cast<std::size_t>(y),
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    row);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(DesktopIcons, EachPngIsTheDrawingAtItsSize) {
    const std::regex name("icon-([0-9]+)\\.png");
    std::vector<int> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(kIcons)) {
        std::smatch found;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, found, name)) {
            continue;
        }
        const int size = std::stoi(found[1]);
        sizes.push_back(size);
        SDL_Surface* committed = IMG_Load(entry.path().c_str());
        ASSERT_NE(committed, nullptr) << file << ": " << IMG_GetError();
        SDL_Surface* drawn = frontend::DrawIcon(size);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(committed->w, size) << file;
        EXPECT_EQ(committed->h, size) << file;
        EXPECT_TRUE(Pixels(committed) == Pixels(drawn)) << file << " is not the icon as drawn" << kRemake;
        SDL_FreeSurface(committed);
        SDL_FreeSurface(drawn);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{48, 64, 128, 256, 512})) << "the sizes icon themes look for";
}

TEST(DesktopIcons, TheScalableOneIsTheDrawing) {
    std::ifstream file(kIcons / "icon.svg", std::ios::binary);
    std::stringstream committed;
    committed << file.rdbuf();
    EXPECT_EQ(committed.str(), view::SvgDocument(view::IconDrawing(64))) << "icon.svg is not the drawing" << kRemake;
}

} // namespace
} // namespace hangman::testing
