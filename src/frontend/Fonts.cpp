// SPDX-License-Identifier: MIT
#include "frontend/Fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangman::frontend {

namespace {

// Only a regular file is read as a font: a FIFO would block the program as it opens it, and a device
// could feed it without end. The file is opened without waiting, then checked.
SDL_RWops* OpenFontFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    std::FILE* file = nullptr;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        file = fdopen(fd, "rb");
    }
    if (file == nullptr) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* font = SDL_RWFromFP(file, SDL_TRUE);
    if (font == nullptr) {
        std::fclose(file);
    }
    return font;
}

} // namespace

std::string FontFileProblem(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::strerror(errno);
    }
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    return regular ? "not a font" : "not a regular file";
}

std::optional<std::string> FindFontFile(const std::string& family, view::FontWeight weight) {
    const bool bold = weight == view::FontWeight::Bold;
    // The library's own configuration, loaded once for every lookup.
    if (FcInit() == FcFalse) {
        return std::nullopt;
    }
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* pattern = FcPatternCreate();
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> patternOwner(pattern, FcPatternDestroy);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> matchOwner(match, FcPatternDestroy);
    FcChar8* foundFamily = nullptr;
    FcChar8* file = nullptr;
    int foundWeight = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
        FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch ||
        family != reinterpret_cast<const char*>(foundFamily)) {
        return std::nullopt;
    }
    if (bold && (FcPatternGetInteger(match, FC_WEIGHT, 0, &foundWeight) != FcResultMatch ||
                 foundWeight < FC_WEIGHT_BOLD)) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(file));
}

FontCache::~FontCache() {
    if (bold_ != nullptr && bold_ != regular_) {
        TTF_CloseFont(bold_);
    }
    if (regular_ != nullptr) {
        TTF_CloseFont(regular_);
    }
}

TTF_Font* FontCache::Open(view::FontWeight weight) {
    const bool bold = weight == view::FontWeight::Bold;
    SDL_RWops* file = OpenFontFile(bold ? files_.bold : files_.regular);
    TTF_Font* font = file != nullptr ? TTF_OpenFontRW(file, 1, 16) : nullptr;
    if (font != nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (bold && files_.bold == files_.regular) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    }
    return font;
}

TTF_Font* FontCache::Get(int pixelSize, view::FontWeight weight) {
    if (!opened_) {
        opened_ = true;
        regular_ = Open(view::FontWeight::Regular);
        bold_ = Open(view::FontWeight::Bold);
    }
    const bool bold = weight == view::FontWeight::Bold;
    TTF_Font* font = bold ? bold_ : regular_;
    int& size = bold ? boldSize_ : regularSize_;
    // Setting a size empties the face's glyph cache, even when the size stays.
    if (font != nullptr && size != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            size = 0;
            return nullptr;
        }
        size = pixelSize;
    }
    return font;
}

float FontMeasure::Width(std::string_view utf8, int pixelSize, view::FontWeight weight) {
    TTF_Font* font = fonts_.Get(pixelSize, weight);
    int width = 0;
    int height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0) {
        return 0;
    }
    return static_cast<float>(width);
}

view::FontMetrics FontMeasure::Metrics(int pixelSize, view::FontWeight weight) {
    TTF_Font* font = fonts_.Get(pixelSize, weight);
    if (font == nullptr) {
        return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
    }
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

} // namespace hangman::frontend
