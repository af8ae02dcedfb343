#include "frontend/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace hangman::frontend {

namespace {

struct Piece {
    std::string text;
    Color color;
};
using Line = std::vector<Piece>;

int Width(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

int LineWidth(TTF_Font* font, const Line& line) {
    std::string all;
    for (const Piece& piece : line) {
        all += piece.text;
    }
    return Width(font, all);
}

// Breaks at line feeds and wraps at spaces; a word longer than the width stands alone on its line.
std::vector<Line> Layout(TTF_Font* font, const std::vector<TextRun>& runs, Color base, int maxWidth) {
    std::vector<Line> lines(1);
    auto append = [&](const std::string& text, Color color) {
        Line& line = lines.back();
        if (!line.empty() && line.back().color.r == color.r && line.back().color.g == color.g &&
            line.back().color.b == color.b && line.back().color.a == color.a) {
            line.back().text += text;
        } else {
            line.push_back({text, color});
        }
    };
    for (const TextRun& run : runs) {
        const Color color = run.color.value_or(base);
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n') {
                ++end;
            }
            while (end < run.text.size() && run.text[end] == ' ') {
                ++end; // a word keeps its trailing spaces
            }
            const std::string word = run.text.substr(i, end - i);
            std::string trimmed = word;
            while (!trimmed.empty() && trimmed.back() == ' ') {
                trimmed.pop_back();
            }
            Line measured = lines.back();
            measured.push_back({trimmed, color});
            if (!lines.back().empty() && LineWidth(font, measured) > maxWidth) {
                lines.emplace_back();
                std::string start = word;
                start.erase(0, start.find_first_not_of(' ') == std::string::npos
                                   ? start.size()
                                   : start.find_first_not_of(' '));
                append(start, color);
            } else {
                append(word, color);
            }
            i = end;
        }
    }
    return lines;
}

SDL_Surface* RenderLines(TTF_Font* font, const std::vector<Line>& lines, Style::Align align) {
    const int lineHeight = TTF_FontLineSkip(font);
    int width = 1;
    for (const Line& line : lines) {
        width = std::max(width, LineWidth(font, line));
    }
    const int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        int x = align == Style::Align::Center ? (width - LineWidth(font, line)) / 2 : 0;
        for (const Piece& piece : line) {
            if (piece.text.empty()) {
                continue;
            }
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(
                font, piece.text.c_str(), SDL_Color{piece.color.r, piece.color.g, piece.color.b, 255});
            if (rendered == nullptr) {
                continue;
            }
            SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, static_cast<int>(row) * lineHeight, rendered->w, rendered->h};
            SDL_BlitSurface(rendered, nullptr, surface, &at);
            x += Width(font, piece.text);
            SDL_FreeSurface(rendered);
        }
    }
    return surface;
}

} // namespace

SDL_Surface* RenderLabel(FontCache& fonts, std::string_view utf8, const Style& style, Color color,
                         float pixelSize, int maxWidth, int maxHeight) {
    const std::vector<TextRun> runs = ParseMarkup(utf8);
    if (runs.empty()) {
        return nullptr;
    }
    int size = std::max(6, static_cast<int>(std::lround(pixelSize)));
    const int smallest = std::max(6, size / 2);
    while (true) {
        TTF_Font* font = fonts.Get(size, style.bold);
        if (font == nullptr) {
            return nullptr;
        }
        std::vector<Line> lines = Layout(font, runs, color, std::max(maxWidth, 1));
        const int height = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
        int widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, LineWidth(font, line));
        }
        if ((height <= maxHeight && widest <= maxWidth) || size <= smallest) {
            return RenderLines(font, lines, style.align);
        }
        size = std::max(smallest, size * 9 / 10);
    }
}

} // namespace hangman::frontend
