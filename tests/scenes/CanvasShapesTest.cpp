// The rounds on every shape of canvas, upright, tall and landscape: nothing overlaps or leaves the
// canvas, every control is large enough to touch, no caption wraps that is one line upright, and a
// change of shape in the middle of a round keeps the round.
#include "runner/StateDump.hpp"
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/TextLayout.hpp"
#include "view/Theme.hpp"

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

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
           b.y + kSlack < a.y + a.h;
}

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

    std::vector<const engine::ObjectNode*> VisibleObjects() const {
        std::vector<const engine::ObjectNode*> visible;
        for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
            for (const engine::ObjectNode* node : layer->Objects()) {
                if (node->IsVisible()) {
                    visible.push_back(node);
                }
            }
        }
        return visible;
    }

    // The lines a label's text takes in its box, as the drawing lays it out one pixel a unit.
    std::size_t Lines(const engine::ObjectNode& node) {
        const view::Style& style = view::StyleForNumber(node.Look().style);
        const engine::Rect& rect = node.Look().rect;
        const std::string utf8 = platform::ToUtf8(node.LabelPartOrNull()->GetText());
        return view::LayOutText(measure,
                                {.utf8 = utf8,
                                 .pixelSize = static_cast<int>(std::lround(style.fontSize)),
                                 .weight = style.weight,
                                 .maxWidth = std::floor(rect.w - 2 * style.padding - style.rightInset),
                                 .maxHeight = std::floor(rect.h - 2 * style.padding)})
            .lines.size();
    }

    std::map<std::string, std::size_t> LabelLines() {
        std::map<std::string, std::size_t> lines;
        for (const engine::ObjectNode* node : VisibleObjects()) {
            if (node->LabelPartOrNull() != nullptr && !node->LabelPartOrNull()->GetText().empty()) {
                lines[node->Name()] = Lines(*node);
            }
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
    const std::vector<const engine::ObjectNode*> visible = VisibleObjects();
    std::vector<const engine::ObjectNode*> controls;
    for (const engine::ObjectNode* node : visible) {
        const engine::Rect& r = node->Look().rect;
        EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= shape.canvas.width + kSlack &&
                    r.y + r.h <= shape.canvas.height + kSlack)
            << node->Name() << " leaves the canvas at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // The banner's own place is the ad layer's, which fits it to the left column.
        if (engine.IsPressable(*node) && node->Name() != "BannerAd") {
            controls.push_back(node);
            EXPECT_GE(r.h, 44) << node->Name();
            if (shape.canvas.Landscape() && node->Name().starts_with("Key_")) {
                EXPECT_GE(r.w, 40) << node->Name();
            }
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(controls[i]->Look().rect, controls[j]->Look().rect))
                << controls[i]->Name() << " and " << controls[j]->Name();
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
        // The banner fits the left column, in the narrowest landscapes narrower than upright: there its
        // line may take two.
        const bool narrowerBanner = name == "BannerAd" && Object("BannerAd").Look().rect.w < 320;
        if (uprightLines.contains(name) && uprightLines.at(name) == 1 && !narrowerBanner) {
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
