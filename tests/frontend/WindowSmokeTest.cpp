// SPDX-License-Identifier: MIT
// Drives the real window program under SDL's dummy video driver through every scene, and checks
// its screenshots for what a blank or broken drawing would show.
#include "support/ProgramRun.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace hangman::testing {
namespace {

using Json = nlohmann::json;

struct ScriptedShot {
    std::string name;
    std::string script;
    std::vector<std::string> labels; // labels whose text must show
};

void PrintTo(const ScriptedShot& shot, std::ostream* out) { *out << shot.name; }

std::string Code(char letter) {
    std::string code;
    for (int bit = 7; bit >= 0; --bit) {
        code += "press Key_" + std::to_string((letter >> bit) & 1) + "\n";
    }
    return code + "frames 1\npress SubmitButton\n";
}

std::vector<ScriptedShot> Runs() {
    std::string binaryWin = "press EnglishButton\npress EnglishBinaryButton\n";
    for (char letter : std::string("SOAP")) {
        binaryWin += Code(letter);
    }
    std::string binaryLoss = "press HungarianButton\npress HungarianBinaryButton\n";
    for (char letter : std::string("CDEFGI")) {
        binaryLoss += Code(letter);
    }
    return {
        {"menu", "press EnglishButton\npress HungarianButton\nwait 0.6\n", {"TitleLabel", "BannerAd"}},
        {"letter-round",
         "press EnglishButton\npress EnglishLetterButton\npress Key_o\npress SubmitButton\npress Key_z\n"
         "press SubmitButton\nframes 2\n",
         {"TitleLabel", "WrongLetter1", "HangmanLetter1"}},
        {"binary-win", binaryWin + "frames 2\n", {"ResultLabel"}},
        {"rewarded-ad",
         "press EnglishButton\npress EnglishLetterButton\npress HintButton\nwait 1\n",
         {"AdOverlay", "AdCountdownLabel"}},
        {"hint-revealed",
         "press HungarianButton\npress HungarianLetterButton\npress HintButton\nwait 6\npress AdCloseButton\nframes 1\n",
         {"HintLabel", "BannerAd"}},
        {"binary-loss", binaryLoss + "frames 2\n", {"ResultLabel", "HangmanPart5"}},
    };
}

struct Surface {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image{nullptr, SDL_FreeSurface};

    std::array<int, 3> At(int x, int y) const {
        const auto* row =
            static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        SDL_GetRGB(pixel, image->format, &r, &g, &b);
        return {r, g, b};
    }
};

// Pixels in the box that stand out from its most common colour: text or strokes drawn there.
int InkPixels(const Surface& shot, const std::array<double, 4>& rect, int scale) {
    const int x0 = std::max(0, static_cast<int>(rect[0] * scale));
    const int y0 = std::max(0, static_cast<int>(rect[1] * scale));
    const int x1 = std::min(shot.image->w, static_cast<int>((rect[0] + rect[2]) * scale));
    const int y1 = std::min(shot.image->h, static_cast<int>((rect[1] + rect[3]) * scale));
    std::map<std::array<int, 3>, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ++counts[shot.At(x, y)];
        }
    }
    if (counts.empty()) {
        return 0;
    }
    auto common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first;
    int ink = 0;
    for (const auto& [color, count] : counts) {
        const int distance =
            std::abs(color[0] - common[0]) + std::abs(color[1] - common[1]) + std::abs(color[2] - common[2]);
        ink += distance > 90 ? count : 0;
    }
    return ink;
}

class WindowSmoke : public ::testing::TestWithParam<ScriptedShot> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0); }
};

TEST_P(WindowSmoke, DrawsEveryVisibleTextAndControl) {
    const ScriptedShot& run = GetParam();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hangman-smoke-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path shot = dir / (run.name + ".png");
    std::filesystem::remove(shot);
    const ProgramResult result =
        RunHangman({.arguments = {"--seed", "4", "--script", "-", "--screenshot", shot.string()},
                    .input = run.script + "dump\n",
                    .environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}});
    ASSERT_TRUE(result.exited && result.status == 0) << result;

    Json dump;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        Json parsed = Json::parse(line);
        if (parsed.contains("objects")) {
            dump = parsed;
        }
    }
    ASSERT_TRUE(dump.contains("objects"));

    Surface image;
    image.image.reset(IMG_Load(shot.string().c_str()));
    ASSERT_NE(image.image, nullptr) << IMG_GetError();
    ASSERT_EQ(image.image->w, 720);
    ASSERT_EQ(image.image->h, 1280);
    const int scale = 2;

    // Not blank: the picture has a real spread of colours.
    std::map<std::array<int, 3>, int> colours;
    for (int y = 0; y < image.image->h; y += 4) {
        for (int x = 0; x < image.image->w; x += 4) {
            ++colours[image.At(x, y)];
        }
    }
    EXPECT_GT(colours.size(), 20U);

    // Every control that can be pressed shows its caption; every named label shows its text.
    const Json& objects = dump["objects"];
    std::vector<std::string> check = run.labels;
    for (const auto& [name, object] : objects.items()) {
        if (object.value("pressable", false) && !object.value("text", std::string()).empty()) {
            check.push_back(name);
        }
    }
    for (const std::string& name : check) {
        ASSERT_TRUE(objects.contains(name)) << name;
        const Json& object = objects[name];
        EXPECT_TRUE(object["visible"].get<bool>()) << name;
        const auto rect = object["rect"].get<std::array<double, 4>>();
        EXPECT_GT(InkPixels(image, rect, scale), 20) << name << " looks empty in " << shot;
    }
}

// Pixels of the focus ring's colour in the band just outside the rectangle.
int RingPixels(const Surface& shot, const std::array<double, 4>& rect, int scale) {
    int ring = 0;
    const int x0 = static_cast<int>((rect[0] - 4) * scale);
    const int y0 = static_cast<int>((rect[1] - 4) * scale);
    const int x1 = static_cast<int>((rect[0] + rect[2] + 4) * scale);
    const int y1 = static_cast<int>((rect[1] + rect[3] + 4) * scale);
    for (int y = std::max(0, y0); y < std::min(shot.image->h, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(shot.image->w, x1); ++x) {
            const bool inside = x >= (rect[0] + 1) * scale && x < (rect[0] + rect[2] - 1) * scale &&
                                y >= (rect[1] + 1) * scale && y < (rect[1] + rect[3] - 1) * scale;
            const auto [r, g, b] = shot.At(x, y);
            ring += !inside && std::abs(r - 0) + std::abs(g - 95) + std::abs(b - 204) < 30 ? 1 : 0;
        }
    }
    return ring;
}

TEST(WindowKeyboard, TabAndEnterAloneReachARoundAndTheFocusRingShows) {
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("hangman-keyboard-" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(shot);
    const ProgramResult result = RunHangman(
        {.arguments = {"--seed", "4", "--script", "-", "--screenshot", shot.string()},
         .input = "key Tab\nkey Enter\nkey Tab\nkey Enter\nframes 2\nkey Tab\nkey Tab\nkey Tab\ndump\n",
         .environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}});
    ASSERT_TRUE(result.exited && result.status == 0) << result;
    const Json dump = Json::parse(result.out.substr(result.out.rfind("{\"frame\"")));
    EXPECT_EQ(dump["scene"], 1);
    ASSERT_EQ(dump["focus"], "SubmitButton");

    Surface image;
    image.image.reset(IMG_Load(shot.string().c_str()));
    ASSERT_NE(image.image, nullptr) << IMG_GetError();
    const auto rectOf = [&dump](const char* name) {
        return dump["objects"][name]["rect"].get<std::array<double, 4>>();
    };
    EXPECT_GT(RingPixels(image, rectOf("SubmitButton"), 2), 400) << "a ring around the focused control";
    EXPECT_LT(RingPixels(image, rectOf("NewRoundButton"), 2), 40) << "and none around the others";
}

INSTANTIATE_TEST_SUITE_P(Frontend, WindowSmoke, ::testing::ValuesIn(Runs()), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace hangman::testing
