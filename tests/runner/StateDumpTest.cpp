// SPDX-License-Identifier: MIT
#include "runner/StateDump.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

#include <string>

namespace hangman::testing {
namespace {

class StateDump : public GameFixture {};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// As in any JSON object of the dump: a name given twice keeps its first place and takes its last value.
TEST_F(StateDump, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    const platform::Subscription round = engine.AddStateProvider([] {
        return platform::StateSection{"round",
                                      {{"extra", 1}, {"answer", platform::Text(u"x")}, {"extra", 2}}};
    });
    const platform::Subscription empty = engine.AddStateProvider([] {
        return platform::StateSection{"empty", {}};
    });
    engine.Overlay().AddObject("HangmanLetter0", "", {.rect = {1, 2, 3, 4}});

    const std::string dump = runner::DumpState(engine);
    EXPECT_NE(
        dump.find(R"("round":{"answer":"x","wrongAnswer":0,"gameWinner":0,"gameLost":false,"extra":2})"),
        std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("empty":null)"), std::string::npos) << dump;
    EXPECT_EQ(Occurrences(dump, R"("HangmanLetter0":)"), 1U) << dump;
    EXPECT_LT(dump.find(R"("HangmanLetter0":)"), dump.find(R"("HangmanLetter1":)")) << dump;
    EXPECT_NE(dump.find(R"("HangmanLetter0":{"active":true,"visible":true,"rect":[1.0,2.0,3.0,4.0]})"),
              std::string::npos)
        << dump;
}

} // namespace
} // namespace hangman::testing
