// SPDX-License-Identifier: MIT
#include "view/TextLayout.hpp"

#include "view/Markup.hpp"

#include <algorithm>

namespace hangman::view {

namespace {

struct Line {
    std::vector<TextPiece> pieces;
    bool wrapped = false; // began where the line before it was too full, not at a line feed
};

std::string Joined(const Line& line) {
    std::string all;
    for (const TextPiece& piece : line.pieces) {
        all += piece.utf8;
    }
    return all;
}

void Append(Line& line, const std::string& text, Color color) {
    if (!line.pieces.empty() && line.pieces.back().color == color) {
        line.pieces.back().utf8 += text;
    } else {
        line.pieces.push_back({text, color, 0});
    }
}

std::vector<Line> Wrap(TextMeasure& measure, const std::vector<TextRun>& runs, Color base, int size,
                       FontWeight weight, float maxWidth) {
    std::vector<Line> lines(1);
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
            const bool lineHasText = !lines.back().pieces.empty();
            if (lineHasText && measure.Width(Joined(lines.back()) + trimmed, size, weight) > maxWidth) {
                lines.push_back({.pieces = {}, .wrapped = true});
                const std::size_t first = word.find_first_not_of(' ');
                Append(lines.back(), first == std::string::npos ? std::string() : word.substr(first), color);
            } else {
                Append(lines.back(), word, color);
            }
            i = end;
        }
    }
    return lines;
}

// A wrapped line that holds a single word: the paragraph ends on a lone word.
bool EndsOnALoneWord(const std::vector<Line>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool lastOfParagraph = i + 1 == lines.size() || !lines[i + 1].wrapped;
        if (!lines[i].wrapped || !lastOfParagraph) {
            continue;
        }
        std::string text = Joined(lines[i]);
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        if (text.find(' ') == std::string::npos) {
            return true;
        }
    }
    return false;
}

// Wraps as narrow as the text allows without taking more lines, when a paragraph would otherwise end
// on a lone word: the lines come out balanced, and the last one shares the words with the one above.
std::vector<Line> BalancedWrap(TextMeasure& measure, const std::vector<TextRun>& runs, Color base, int size,
                               FontWeight weight, float maxWidth) {
    std::vector<Line> lines = Wrap(measure, runs, base, size, weight, maxWidth);
    if (!EndsOnALoneWord(lines)) {
        return lines;
    }
    // Fewer lines never come from a narrower width, so the narrowest width with as many lines is found
    // by halving.
    float narrow = maxWidth / 2;
    float wide = maxWidth;
    std::vector<Line> best = lines;
    for (int step = 0; step < 10 && wide - narrow > 1; ++step) {
        const float width = (narrow + wide) / 2;
        std::vector<Line> tried = Wrap(measure, runs, base, size, weight, width);
        if (tried.size() <= lines.size()) {
            wide = width;
            best = std::move(tried);
        } else {
            narrow = width;
        }
    }
    return best;
}

TextBlock Measure(TextMeasure& measure, std::vector<Line> lines, int size, FontWeight weight) {
    TextBlock block{.pixelSize = size, .weight = weight, .metrics = measure.Metrics(size, weight)};
    for (Line& line : lines) {
        TextLine laid;
        std::string before;
        for (TextPiece& piece : line.pieces) {
            piece.x = before.empty() ? 0.0F : measure.Width(before, size, weight);
            before += piece.utf8;
            laid.pieces.push_back(std::move(piece));
        }
        // Spaces that end a wrapped line take no room.
        const std::size_t end = before.find_last_not_of(' ');
        laid.width = end == std::string::npos ? 0.0F : measure.Width(before.substr(0, end + 1), size, weight);
        block.width = std::max(block.width, laid.width);
        block.lines.push_back(std::move(laid));
    }
    block.height = block.metrics.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

} // namespace

TextBlock LayOutText(TextMeasure& measure, const TextRequest& request) {
    const std::vector<TextRun> runs = ParseMarkup(request.utf8);
    if (runs.empty()) {
        return {};
    }
    int size = std::max(6, request.pixelSize);
    const int smallest = std::max(6, size / 2);
    const float maxWidth = std::max(request.maxWidth, 1.0F);
    while (true) {
        TextBlock block =
            Measure(measure, BalancedWrap(measure, runs, request.color, size, request.weight, maxWidth), size,
                    request.weight);
        if ((block.height <= request.maxHeight && block.width <= maxWidth) || size <= smallest) {
            return block;
        }
        size = std::max(smallest, size * 9 / 10);
    }
}

} // namespace hangman::view
