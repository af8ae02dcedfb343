// Writes the web page's icons into a folder: icon-192.png, icon-512.png and icon-maskable-512.png.
#include "frontend/Icon.hpp"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

struct IconFile {
    const char* name;
    int size;
    hangman::view::IconShape shape;
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", 192, hangman::view::IconShape::Rounded},
    {"icon-512.png", 512, hangman::view::IconShape::Rounded},
    {"icon-maskable-512.png", 512, hangman::view::IconShape::Maskable},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hangman-icons OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "hangman-icons: cannot make the folder '" << folder.string() << "': " << error.message()
                  << '\n';
        return 1;
    }
    for (const IconFile& icon : kIcons) {
        const std::string path = (folder / icon.name).string();
        std::string reason;
        if (!hangman::frontend::SaveIcon(path, icon.size, icon.shape, reason)) {
            std::cerr << "hangman-icons: cannot write '" << path << "': " << reason << '\n';
            return 1;
        }
    }
    return 0;
}
