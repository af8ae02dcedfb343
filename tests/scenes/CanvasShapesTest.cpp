// SPDX-License-Identifier: MIT
// The rounds on every shape of canvas, upright, tall and landscape: nothing overlaps or leaves the
// canvas, every control is large enough to touch, no caption wraps that is one line upright, and a
// change of shape in the middle of a round keeps the round.
#include "runner/StateDump.hpp"
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutCheck.hpp"
#include "support/Names.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <string>

namespace hangman::testing {
namespace {

struct CanvasCase {
    const char* name;
    engine::CanvasSize canvas;
};

const CanvasCase kCanvases[] = {
    {"upright", {360, 640}},
    {"tall_phone", {360, 800}},
    {"narrowest_landscape", {560, 360}},
    {"phone_landscape", {360.0F * 844 / 390, 360}},
    {"widest_landscape", {900, 360}},
};

struct RoundCase {
    const char* name;
    SceneIndex scene;
    int draw;
    // Presses that put the round in the middle: a hit, a miss, or digits typed.
    std::vector<std::string> presses;
};

const RoundCase kRounds[] = {
    {"english_letters",
     SceneIndex::EnglishLetters,
     english::kRiesling,
     {"Key_e", "SubmitButton", "Key_o", "SubmitButton", "Key_s"}},
    {"hungarian_longest_word",
     SceneIndex::HungarianLetters,
     hungarian::kFilmtekercs,
     {"Key_e", "SubmitButton", "Key_a", "SubmitButton"}},
    {"english_binary", SceneIndex::EnglishBinary, english::kRiesling, {"Key_0", "Key_1", "Key_0"}},
    {"hungarian_binary", SceneIndex::HungarianBinary, hungarian::kFilmtekercs, {"Key_1"}},
};

constexpr float kSlack = 0.01F;

void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }
void PrintTo(const CanvasCase& canvas, std::ostream* out) { *out << canvas.name; }

class CanvasShapes : public GameFixture,
                     public ::testing::WithParamInterface<std::tuple<RoundCase, CanvasCase>> {
protected:
    void Play(const RoundCase& round) {
        Open(round.scene, {round.draw});
        Frames(40);
        for (const std::string& name : round.presses) {
            Press(name);
        }
        Frames(1);
    }

    // The lines each shown text takes in its box, as the drawing lays it out one pixel a unit.
    std::map<std::string, std::size_t> LabelLines() {
        std::map<std::string, std::size_t> lines;
        for (const auto& [name, set] : SetTexts(Shown(engine), measure)) {
            lines[name] = set.lines;
        }
        return lines;
    }

    // The dump without what a canvas shape may change: the places and the canvas.
    nlohmann::json StateApartFromPlaces() {
        nlohmann::json dump = nlohmann::json::parse(runner::DumpState(engine));
        dump.erase("canvas");
        for (auto& [name, object] : dump["objects"].items()) {
            object.erase("rect");
        }
        return dump;
    }

    std::map<std::string, engine::Rect> Places() {
        std::map<std::string, engine::Rect> places;
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                places[node->Name()] = node->Look().rect;
            }
        }
        return places;
    }

    FakeMeasure measure;
};

TEST_P(CanvasShapes, EveryControlFitsAndTouchesNoOther) {
    const auto& [round, shape] = GetParam();
    engine.SetCanvasSize(shape.canvas);
    Play(round);
    const ShownLayout shown = Shown(engine);
    for (const auto& faults : {OverlappingControls(shown),
                               OutsideTheCanvas(shown, {0, 0, shape.canvas.width, shape.canvas.height}),
                               ControlsShorterThan(shown, 44)}) {
        for (const std::string& fault : faults) {
            ADD_FAILURE() << fault;
        }
    }
    for (const engine::ObjectNode* node : shown.controls) {
        if (shape.canvas.Landscape() && node->Name().starts_with("Key_")) {
            EXPECT_GE(node->Look().rect.w, 40) << node->Name();
        }
    }
    // In landscape the word's slots share the top band with the banner and the sound button: they
    // touch neither, nor one another.
    ShownLayout withSlots = shown;
    for (const engine::ObjectNode* node : shown.objects) {
        if (node->Name().starts_with("HangmanLetter")) {
            withSlots.controls.push_back(node);
        }
    }
    for (const std::string& fault : OverlappingControls(withSlots)) {
        if (fault.find("HangmanLetter") != std::string::npos) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST_P(CanvasShapes, AChangeOfShapeMidRoundKeepsTheRoundAndPlacesAsANewScene) {
    const auto& [round, shape] = GetParam();
    Play(round);
    const nlohmann::json before = StateApartFromPlaces();
    const std::map<std::string, std::size_t> uprightLines = LabelLines();

    engine.SetCanvasSize(shape.canvas);
    EXPECT_EQ(StateApartFromPlaces(), before);
    for (const auto& [name, lines] : LabelLines()) {
        if (uprightLines.contains(name) && uprightLines.at(name) == 1) {
            EXPECT_EQ(lines, 1U) << name << " wraps where it is one line upright";
        }
    }
    const std::map<std::string, engine::Rect> reshaped = Places();

    // The same round built on this canvas from the start is laid out the same way.
    Play(round);
    for (const auto& [name, built] : Places()) {
        const engine::Rect& moved = reshaped.at(name);
        EXPECT_TRUE(std::abs(moved.x - built.x) < kSlack && std::abs(moved.y - built.y) < kSlack &&
                    std::abs(moved.w - built.w) < kSlack && std::abs(moved.h - built.h) < kSlack)
            << name << " is at " << moved.x << "," << moved.y << " " << moved.w << "x" << moved.h
            << " after the change, at " << built.x << "," << built.y << " " << built.w << "x" << built.h
            << " when built for it";
    }
}

INSTANTIATE_TEST_SUITE_P(RoundsOnEveryCanvas, CanvasShapes,
                         ::testing::Combine(::testing::ValuesIn(kRounds), ::testing::ValuesIn(kCanvases)),
                         [](const ::testing::TestParamInfo<CanvasShapes::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_on_" +
                                    std::get<1>(info.param).name;
                         });

class CanvasChanges : public GameFixture {};

TEST_F(CanvasChanges, ReplaceOnlyWhenTheSizeChangesAndTheDumpGivesBothSides) {
    Open(SceneIndex::EnglishLetters, {english::kSoap});
    Frames(1);
    const unsigned revision = Object("Key_a").LookRevision();
    engine.SetCanvasSize({360, 640});
    EXPECT_EQ(Object("Key_a").LookRevision(), revision) << "the same size draws nothing again";
    engine.SetCanvasSize({844, 390});
    EXPECT_NE(Object("Key_a").LookRevision(), revision);
    EXPECT_EQ(nlohmann::json::parse(runner::DumpState(engine))["canvas"], (nlohmann::json{844, 360}));
    // A button is pressed where it is drawn after the change.
    const engine::Rect moved = Rect("Key_a");
    EXPECT_EQ(engine.ButtonAt({moved.x + 4, moved.y + 4}), &Object("Key_a"));
}

class TallPhones : public GameFixture, public ::testing::WithParamInterface<float> {};

// The extra height goes to the game: the figure's box and the slots grow, and the help line stays
// close above the word.
TEST_P(TallPhones, GiveTheirExtraHeightToTheFigureAndTheWord) {
    const float height = GetParam();
    engine.SetCanvasHeight(height);
    Open(SceneIndex::EnglishLetters, {english::kSoap});
    Frames(1);
    const float extra = height - engine::kCanvasHeight;
    const engine::Rect slot = Rect("HangmanLetter0");
    const engine::Rect help = Rect("HelpLabel");
    EXPECT_LE(slot.y - (help.y + help.h), 40) << "the band between the help line and the word";
    EXPECT_FLOAT_EQ(slot.h, 44 + std::min(extra, 12.0F));
    EXPECT_FLOAT_EQ(slot.w, 28 + std::min(extra, 12.0F) * 8 / 12)
        << "a four-letter word's slots widen with them";
    EXPECT_FLOAT_EQ(Rect("FigureFrame").h, 182 + extra - std::min(extra, 12.0F));
    EXPECT_LE(slot.y + slot.h, Rect("GuessBox").y) << "the word stays above the input";
    EXPECT_FLOAT_EQ(height - (Rect("Key_m").y + Rect("Key_m").h), 4) << "the keys stay at the bottom";
}

INSTANTIATE_TEST_SUITE_P(FromShortestToTallest, TallPhones,
                         ::testing::Values(640.0F, 646.0F, 700.0F, 780.0F, 800.0F));

TEST(CanvasSizes, ASizeNoCanvasHasGoesToTheNearestOne) {
    struct Case {
        engine::CanvasSize wanted;
        engine::CanvasSize nearest;
    };
    for (const Case& c :
         {Case{{360, 500}, {360, 640}}, Case{{360, 2000}, {360, 800}}, Case{{400, 640}, {560, 360}},
          Case{{2000, 100}, {900, 360}}, Case{{NAN, NAN}, {360, 640}}, Case{{700, NAN}, {700, 360}}}) {
        EXPECT_EQ(engine::NearestCanvas(c.wanted), c.nearest) << c.wanted.width << " x " << c.wanted.height;
    }
}

} // namespace
} // namespace hangman::testing
