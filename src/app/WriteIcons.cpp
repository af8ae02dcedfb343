// SPDX-License-Identifier: MIT
// Writes the game's icons into a folder, drawn by the program.
//   hangman-icons OUTDIR            the web page's: icon-192.png, icon-512.png, icon-maskable-512.png and
//                                   the opaque apple-touch-icon-180.png
//   hangman-icons --desktop OUTDIR  the desktop's: icon-48.png to icon-512.png and the scalable icon.svg
//                                   (data/icons holds them, written by scripts/icons.sh)
#include "frontend/Icon.hpp"
#include "view/Svg.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

namespace {

struct IconFile {
    const char* name;
    int size;
    hangman::view::IconShape shape;
};

constexpr IconFile kPageIcons[] = {
    {"icon-192.png", 192, hangman::view::IconShape::Rounded},
    {"icon-512.png", 512, hangman::view::IconShape::Rounded},
    {"icon-maskable-512.png", 512, hangman::view::IconShape::Maskable},
    // iOS shows transparent corners black and rounds the icon itself: a full square.
    {"apple-touch-icon-180.png", 180, hangman::view::IconShape::Maskable},
};

// The sizes the desktop's icon themes look for first; anything else is scaled from these or the SVG.
constexpr IconFile kDesktopIcons[] = {
    {"icon-48.png", 48, hangman::view::IconShape::Rounded},
    {"icon-64.png", 64, hangman::view::IconShape::Rounded},
    {"icon-128.png", 128, hangman::view::IconShape::Rounded},
    {"icon-256.png", 256, hangman::view::IconShape::Rounded},
    {"icon-512.png", 512, hangman::view::IconShape::Rounded},
};

// The drawing's own grid: every coordinate of the SVG is a round number.
constexpr int kSvgSize = 64;

bool WritePngs(const std::filesystem::path& folder, std::span<const IconFile> icons) {
    for (const IconFile& icon : icons) {
        const std::string path = (folder / icon.name).string();
        std::string reason;
        if (!hangman::frontend::SaveIcon(path, icon.size, icon.shape, reason)) {
            std::cerr << "hangman-icons: cannot write '" << path << "': " << reason << '\n';
            return false;
        }
    }
    return true;
}

bool WriteSvg(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << hangman::view::SvgDocument(hangman::view::IconDrawing(kSvgSize));
    out.close();
    if (!out) {
        std::cerr << "hangman-icons: cannot write '" << path.string() << "'\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool desktop = argc == 3 && std::string_view(argv[1]) == "--desktop";
    if (argc != 2 && !desktop) {
        std::cerr << "usage: hangman-icons [--desktop] OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "hangman-icons: cannot make the folder '" << folder.string() << "': " << error.message()
                  << '\n';
        return 1;
    }
    if (desktop) {
        return WritePngs(folder, kDesktopIcons) && WriteSvg(folder / "icon.svg") ? 0 : 1;
    }
    return WritePngs(folder, kPageIcons) ? 0 : 1;
}
