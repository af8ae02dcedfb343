// SPDX-License-Identifier: MIT
// Seeded random play across every scene, pressing only what can be pressed, with the game's invariants
// checked after every step. A failure prints its seed and step, and the steps so far as a script that
// replays it: hangman --headless --seed S --ad-fill F --script replay.txt
#include "adprovider/HouseAds.hpp"
#include "engine/Engine.hpp"
#include "session/GameSession.hpp"
#include "session/SceneRegistry.hpp"
#include "support/Names.hpp"
#include "view/AccessibleDescription.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hangman::engine::Engine;
using hangman::engine::ObjectNode;
using hangman::testing::SceneIndex;

struct Failure {
    std::string what;
};

class SoakRun {
public:
    SoakRun(std::uint64_t seed, double fill)
        : random_(seed), ads_({.latency = 0.5, .fill = fill, .rewardedDuration = 5.0}),
          session_(
              clock_, random_, [](hangman::engine::LogLevel, std::string_view) {}, ads_.Provider()),
          engine_(session_.Engine()), choices_(seed * 7919 + 1) {
        engine_.Open(BuildIndex(SceneIndex::Menu));
    }

    // One random action and a frame after it; returns the script line that replays the action.
    std::string Step() {
        std::string line;
        const int roll = std::uniform_int_distribution<int>(0, 99)(choices_);
        if (roll < 15 && CanPress("Key_0")) {
            line = TypeCode();
        } else if (roll < 70) {
            line = PressSomething();
        } else if (roll < 80) {
            static const std::vector<std::string> keys{"a", "e",     "o",      "s",   "R",         "0",
                                                       "1", "Enter", "Escape", "Tab", "Shift+Tab", "Space"};
            const std::string& key =
                keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(choices_)];
            engine_.PressKey(*hangman::platform::ParseKey(key));
            line = "key " + key;
        }
        const int frames = roll < 80 ? 1 : std::uniform_int_distribution<int>(1, 200)(choices_);
        for (int i = 0; i < frames; ++i) {
            engine_.RunFrame();
        }
        return (line.empty() ? "" : line + "\n") + "frames " + std::to_string(frames);
    }

    // How often each scene was seen and how often a round was over, to show the run reached them.
    std::vector<long> scenesSeen = std::vector<long>(hangman::session::GameSceneRegistry().size());
    long roundsOver = 0;

    void Check() {
        const int scene = engine_.Current().BuildIndex();
        ++scenesSeen[static_cast<std::size_t>(std::clamp(scene, 0, hangman::session::LastGameScene()))];
        const ObjectNode* focused = engine_.Focused();
        const ObjectNode* dialog = engine_.OpenDialog();
        Expect(focused == nullptr || focused->IsVisible(), "the focus is on something shown");
        Expect(focused == nullptr || dialog == nullptr || focused->IsInside(*dialog),
               "the focus stays inside the open dialog");
        const hangman::view::AccessibleDescription description = hangman::view::Describe(engine_);
        Expect(!description.nodes.empty(), "every scene is described");
        if (scene == BuildIndex(SceneIndex::Menu)) {
            return;
        }
        std::string answer;
        std::int32_t wrong = 0;
        std::int32_t found = 0;
        bool lost = false;
        for (const auto& controller : engine_.Current().Controllers()) {
            if (auto section = controller->Snapshot()) {
                for (const auto& field : section->fields) {
                    if (field.name == "answer") {
                        answer = hangman::platform::ToUtf8(std::get<hangman::platform::Text>(field.value));
                    } else if (field.name == "wrongAnswer") {
                        wrong = std::get<std::int32_t>(field.value);
                    } else if (field.name == "gameWinner") {
                        found = std::get<std::int32_t>(field.value);
                    } else if (field.name == "gameLost") {
                        lost = std::get<bool>(field.value);
                    }
                }
            }
        }
        int slots = 0;
        int revealed = 0;
        int blanks = 0;
        for (int i = 0; i < 11; ++i) {
            const ObjectNode& slot = Object("HangmanLetter" + std::to_string(i));
            if (slot.IsVisible()) {
                ++slots;
                const bool shown = slot.LabelPartOrNull()->GetText() != u"_";
                // A letter a loss showed was not found.
                revealed += shown && slot.GetMark() != hangman::platform::Mark::Revealed ? 1 : 0;
                blanks += shown ? 0 : 1;
            }
        }
        int parts = 0;
        for (int i = 0; i < 6; ++i) {
            parts += Object("HangmanPart" + std::to_string(i)).IsVisible() ? 1 : 0;
        }
        Expect(slots == static_cast<int>(answer.size()), "visible letter slots equal the word's length");
        Expect(revealed == found, "revealed slots equal gameWinner");
        Expect(parts == std::min(wrong, 6), "shown figure parts equal min(wrongAnswer, 6)");
        Expect(!lost || !Object("ResultPanel").IsVisible() || blanks == 0,
               "a lost round shows the whole word");
        const bool over = lost || found == static_cast<std::int32_t>(answer.size());
        roundsOver += over ? 1 : 0;
        Expect(Object("ResultPanel").IsVisible() == over,
               "the result panel is shown exactly when the round is over");
        Expect(!(Object("HintButton").IsVisible() && Object("HintLabel").IsVisible()),
               "the hint is locked, revealed or dismissed");
    }

private:
    bool CanPress(const std::string& name) const {
        const ObjectNode* node = engine_.Current().FindObject(name);
        return node != nullptr && engine_.IsPressable(*node);
    }

    // A whole code, as a player of the binary round types it: a letter of the word half of the time.
    std::string TypeCode() {
        std::string answer;
        for (const auto& controller : engine_.Current().Controllers()) {
            if (auto section = controller->Snapshot()) {
                answer = hangman::platform::ToUtf8(
                    std::get<hangman::platform::Text>(section->fields.front().value));
            }
        }
        char letter = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(choices_));
        if (!answer.empty() && std::uniform_int_distribution<int>(0, 1)(choices_) == 0) {
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(
                answer[std::uniform_int_distribution<std::size_t>(0, answer.size() - 1)(choices_)])));
        }
        std::string lines;
        for (int bit = 7; bit >= 0; --bit) {
            const std::string key = ((letter >> bit) & 1) != 0 ? "Key_1" : "Key_0";
            engine_.Press(key);
            lines += "press " + key + "\n";
        }
        engine_.RunFrame();
        lines += "frames 1\n";
        if (CanPress("SubmitButton")) {
            engine_.Press("SubmitButton");
            lines += "press SubmitButton";
        }
        return lines;
    }

    std::string PressSomething() {
        std::vector<const ObjectNode*> pressable;
        for (const hangman::engine::Scene* layer : {&engine_.Current(), &engine_.Overlay()}) {
            for (const ObjectNode* node : layer->Objects()) {
                // Quitting would end the run; everything else is fair game.
                if (node->ButtonPartOrNull() != nullptr && engine_.IsPressable(*node) &&
                    node->Name() != "QuitButton") {
                    pressable.push_back(node);
                }
            }
        }
        if (pressable.empty()) {
            return {};
        }
        // Leaving a round is made rarer and submitting likelier, so that rounds get played to their end.
        std::vector<double> weights;
        for (const ObjectNode* node : pressable) {
            const std::string& name = node->Name();
            const bool leaves = name.find("Menu") != std::string::npos ||
                                name.find("NewRound") != std::string::npos ||
                                name.find("Back") != std::string::npos;
            weights.push_back(leaves ? 0.3 : name == "SubmitButton" ? 12.0 : 3.0);
        }
        const std::string name =
            pressable[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(choices_)]
                ->Name();
        if (engine_.Press(name) != Engine::PressResult::Pressed) {
            throw Failure{"a pressable button could not be pressed: " + name};
        }
        return "press " + name;
    }

    const ObjectNode& Object(const std::string& name) const {
        const ObjectNode* node = engine_.Current().FindObject(name);
        if (node == nullptr) {
            throw Failure{"no object " + name};
        }
        return *node;
    }

    static void Expect(bool holds, const char* what) {
        if (!holds) {
            throw Failure{what};
        }
    }

    hangman::engine::VirtualClock clock_;
    hangman::engine::SeededRandom random_;
    hangman::adprovider::HouseAds ads_;
    hangman::session::GameSession session_;
    Engine& engine_;
    std::mt19937_64 choices_;
};

} // namespace

namespace {

int Soak(int argc, char** argv) {
    CLI::App app{"Random play of the whole game with its invariants checked after every step"};
    std::uint64_t firstSeed = 1;
    int seeds = 20;
    int steps = 500;
    app.add_option("--first-seed", firstSeed, "First seed");
    app.add_option("--seeds", seeds, "How many seeds")->check(CLI::PositiveNumber);
    app.add_option("--steps", steps, "Steps per seed")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    std::vector<long> scenesSeen = std::vector<long>(hangman::session::GameSceneRegistry().size());
    long roundsOver = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds); ++seed) {
        std::mt19937_64 fillDraw(seed);
        const double fill = std::uniform_real_distribution<double>(0.0, 1.0)(fillDraw);
        SoakRun run(seed, fill);
        std::ostringstream replay;
        for (int step = 1; step <= steps; ++step) {
            try {
                replay << run.Step() << '\n';
                run.Check();
            } catch (const Failure& failure) {
                std::cerr << "soak: seed " << seed << " step " << step << ": " << failure.what << "\n"
                          << "# replay: hangman --headless --seed " << seed << " --ad-fill "
                          << std::setprecision(17) << fill << " --script replay.txt\n"
                          << replay.str() << "dump\n";
                return 1;
            }
        }
        for (std::size_t i = 0; i < scenesSeen.size(); ++i) {
            scenesSeen[i] += run.scenesSeen[i];
        }
        roundsOver += run.roundsOver;
    }
    std::cout << "soak: " << seeds << " seeds x " << steps << " steps passed; steps per scene:";
    for (long seen : scenesSeen) {
        std::cout << ' ' << seen;
    }
    std::cout << "; steps with the round over: " << roundsOver << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Soak(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << '\n';
        return 1;
    }
}
