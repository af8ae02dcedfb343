// SPDX-License-Identifier: MIT
#pragma once

#include "view/TextMeasure.hpp"

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <utility>

namespace hangman::frontend {

// The font files of the game: DejaVu Sans through fontconfig, or the one file the player named.
struct FontFiles {
    std::string regular;
    std::string bold; // equals regular when there is no bold face; bold is then synthesised
};

// Finds the family through fontconfig and checks that what it found is that family, since
// fontconfig always answers with some font. Nothing when the family is not installed.
std::optional<std::string> FindFontFile(const std::string& family, view::FontWeight weight);

// Why the file cannot be read as a font, as far as opening it without waiting tells: the system's
// reason, "not a regular file", or "not a font" when it opens.
std::string FontFileProblem(const std::string& path);

// Opens each face once and sets it to the size asked for; one open face, not one a size, keeps
// memory down.
class FontCache {
public:
    explicit FontCache(FontFiles files) : files_(std::move(files)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be read as a font.
    TTF_Font* Get(int pixelSize, view::FontWeight weight);

private:
    FontFiles files_;
    TTF_Font* Open(view::FontWeight weight);

    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    int regularSize_ = 0; // the size each face is set to
    int boldSize_ = 0;
    bool opened_ = false;
};

// The layout's measure, from the fonts the window draws with.
class FontMeasure final : public view::TextMeasure {
public:
    explicit FontMeasure(FontCache& fonts) : fonts_(fonts) {}
    float Width(std::string_view utf8, int pixelSize, view::FontWeight weight) override;
    view::FontMetrics Metrics(int pixelSize, view::FontWeight weight) override;

private:
    FontCache& fonts_;
};

} // namespace hangman::frontend
