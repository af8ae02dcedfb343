// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a script for the runner, against the whole game headless.
#include "adprovider/HouseAds.hpp"
#include "runner/Script.hpp"
#include "runner/ScriptRunner.hpp"
#include "session/GameSession.hpp"
#include "support/Names.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Inputs that ask for long runs are skipped: they find nothing new and slow the search down.
bool Quick(const std::string& script) {
    std::istringstream lines(script);
    std::int64_t frames = 0;
    for (std::string line; std::getline(lines, line);) {
        hangman::runner::ParsedLine parsed = hangman::runner::ParseScriptLine(line);
        if (parsed.command) {
            frames += parsed.command->frames;
        }
    }
    return frames <= 5000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the scene to start in, the second the ad fill.
    const int scene = data[0] % (hangman::session::LastGameScene() + 1);
    const double fill = size > 1 ? data[1] / 255.0 : 1.0;
    const std::string script(reinterpret_cast<const char*>(data) + std::min<std::size_t>(size, 2),
                             size - std::min<std::size_t>(size, 2));
    if (!Quick(script)) {
        return 0;
    }
    hangman::engine::VirtualClock clock;
    hangman::engine::SeededRandom random(1);
    hangman::adprovider::HouseAds ads({.latency = 0.5, .fill = fill, .rewardedDuration = 5.0});
    hangman::session::GameSession session(
        clock, random, [](hangman::engine::LogLevel, std::string_view) {}, ads.Provider());
    session.Engine().Open(scene);
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    hangman::runner::RunScript(in, session.Engine(), out, err);
    return 0;
}
