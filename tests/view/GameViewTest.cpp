// SPDX-License-Identifier: MIT
// The front end's own logic without a front end: pointer and keys, the mute toggle, which sounds play,
// when to draw, animations, and when the loop may sleep.
#include "view/GameView.hpp"
#include "rounds/LetterKeys.hpp"
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/FramePacer.hpp"
#include "view/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hangman::testing {
namespace {

using view::SoundCue;
using view::SoundEvent;
using Kind = view::SoundEvent::Kind;

class GameViewTest : public GameFixture {
protected:
    void Show(SceneIndex scene, const std::vector<int>& draws = {0}) {
        Open(scene, draws);
        gameView.Resize(360, 640); // one output pixel a canvas unit
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame();
            gameView.AfterFrame();
        }
    }
    void Tap(const std::string& name) {
        const engine::Rect& r = Rect(name);
        gameView.PointerDown(r.x + r.w / 2, r.y + r.h / 2);
        gameView.PointerUp(r.x + r.w / 2, r.y + r.h / 2);
    }

    FakeMeasure measure;
    view::GameView gameView{engine, measure, {}};
};

TEST_F(GameViewTest, ATapPressesWhereItIsLetGoOverTheButtonItStartedOn) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Tap("Key_a");
    Step();
    EXPECT_EQ(Text("GuessLabel"), "a");
    const engine::Rect key = Rect("Key_s");
    gameView.PointerDown(key.x + 4, key.y + 4);
    gameView.PointerUp(Rect("Key_d").x + 4, key.y + 4); // slid off onto another key
    Step();
    EXPECT_EQ(Text("GuessLabel"), "a");
    EXPECT_EQ(gameView.TakeSounds(), (std::vector<SoundEvent>{{Kind::Click}}));
}

TEST_F(GameViewTest, TheSpeakerAndTheMKeyMute) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    gameView.TakeSounds();
    const engine::Rect& speaker = view::kSpeakerButton;
    gameView.PointerDown(speaker.x + 5, speaker.y + 5);
    gameView.PointerUp(speaker.x + 5, speaker.y + 5);
    Step();
    EXPECT_TRUE(gameView.Muted());
    gameView.Key(platform::Key{'m'}); // a letter of the round: typed, not a toggle
    Step();
    EXPECT_EQ(Text("GuessLabel"), "m");
    EXPECT_TRUE(gameView.Muted());
    gameView.Key(platform::Key{'m'}, {.control = true});
    EXPECT_FALSE(gameView.Muted());
    EXPECT_EQ(Object("SoundButton").Pressed(), std::optional<bool>(true)) << "the button shows the sound on";
    Step();
    EXPECT_EQ(gameView.TakeSounds(),
              (std::vector<SoundEvent>{{Kind::Click}, {Kind::Mute}, {Kind::Click}, {Kind::Unmute}}));
    Open(SceneIndex::Menu, {});
    gameView.Key(platform::Key{'M'}); // no letter keys in the menu
    EXPECT_TRUE(gameView.Muted());
}

TEST_F(GameViewTest, EachTunePlaysWhileItsObjectIsShown) {
    Show(SceneIndex::EnglishBinary, {english::kAcid});
    EXPECT_EQ(gameView.TakeSounds(), (std::vector<SoundEvent>{{Kind::Start, SoundCue::Music, true}}));
    Step();
    EXPECT_TRUE(gameView.TakeSounds().empty()) << "still playing";
    for (char letter : std::string("ACID")) {
        for (int bit = 7; bit >= 0; --bit) {
            Press(std::string("Key_") + std::to_string((letter >> bit) & 1));
        }
        Step();
        Press("SubmitButton");
    }
    Step();
    EXPECT_EQ(gameView.TakeSounds(),
              (std::vector<SoundEvent>{{Kind::Stop, SoundCue::Music}, {Kind::Start, SoundCue::Win, false}}));
}

TEST_F(GameViewTest, DrawsOnlyWhenSomethingChanged) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    EXPECT_TRUE(gameView.NeedsDraw());
    const view::DrawList first = gameView.Draw();
    EXPECT_FALSE(first.commands.empty());
    Step(3);
    EXPECT_FALSE(gameView.NeedsDraw()) << "a frame with no change draws nothing";
    Press("Key_b");
    EXPECT_TRUE(gameView.NeedsDraw());
    gameView.Draw();
    gameView.Resize(720, 1280);
    EXPECT_TRUE(gameView.NeedsDraw()) << "a new output size";
    EXPECT_EQ(gameView.FramesDrawn(), 2U);
}

// The frame both front ends run: the key queued before it is taken in it, its click and the drawing of
// its change come back together, and a frame that changes nothing hands back nothing to do.
TEST_F(GameViewTest, AFrameTakesTheInputAndHandsBackItsSoundsAndItsDrawing) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Step(40); // the banner has loaded
    gameView.TakeSounds();
    const view::FrameOutput opened = gameView.CatchUp();
    EXPECT_TRUE(opened.drawing) << "nothing was drawn yet";
    EXPECT_EQ(engine.FrameCount(), 41) << "no frame of its own";
    gameView.Key(platform::Key{'b'});
    const view::FrameOutput typed = gameView.StepFrame();
    EXPECT_EQ(engine.FrameCount(), 42);
    EXPECT_EQ(Text("GuessLabel"), "b");
    EXPECT_EQ(typed.sounds, (std::vector<SoundEvent>{{Kind::Click}}));
    EXPECT_TRUE(typed.drawing);
    const view::FrameOutput quiet = gameView.StepFrame();
    EXPECT_TRUE(quiet.sounds.empty());
    EXPECT_FALSE(quiet.drawing);
    EXPECT_TRUE(quiet.maySleep);
    EXPECT_EQ(gameView.FramesDrawn(), 2U);
}

TEST_F(GameViewTest, ASceneLoadedAgainIsDrawnAgainWhereverItLands) {
    // The same scene again: its objects may sit where the old ones did, with the same revisions.
    Show(SceneIndex::EnglishLetters, {english::kAcid, english::kAcid});
    gameView.Draw();
    engine.LoadScene(BuildIndex(SceneIndex::EnglishLetters));
    Step();
    EXPECT_TRUE(gameView.NeedsDraw());
}

TEST_F(GameViewTest, TheOutputShapeChoosesTheCanvasHeight) {
    Show(SceneIndex::Menu, {});
    gameView.Resize(1170, 2532); // a 390 x 844 phone at three device pixels a point
    EXPECT_NEAR(engine.CanvasHeight(), 360.0F * 2532 / 1170, 0.01);
    EXPECT_FLOAT_EQ(gameView.Transform().scale, 1170.0F / 360);
    EXPECT_FLOAT_EQ(gameView.Transform().offsetY, 0) << "no letterbox";
    gameView.Resize(1100, 1000); // a little wider than tall: the shortest canvas, letterboxed at the sides
    EXPECT_FLOAT_EQ(engine.CanvasHeight(), 640);
    EXPECT_FLOAT_EQ(engine.CanvasWidth(), 360);
    EXPECT_GT(gameView.Transform().offsetX, 0);
    gameView.Resize(1000, 600); // wider than tall by more than 1.2: landscape, 360 tall, filled
    EXPECT_FLOAT_EQ(engine.CanvasWidth(), 600);
    EXPECT_FLOAT_EQ(engine.CanvasHeight(), 360);
    EXPECT_FLOAT_EQ(gameView.Transform().offsetX, 0);
    EXPECT_FLOAT_EQ(gameView.Transform().offsetY, 0);
    gameView.Resize(3000, 600); // wider than the widest landscape canvas: letterboxed at the sides
    EXPECT_FLOAT_EQ(engine.CanvasWidth(), 900);
    EXPECT_GT(gameView.Transform().offsetX, 0);
}

TEST_F(GameViewTest, AFixedCanvasHeightIgnoresTheOutputShape) {
    view::GameView fixed(engine, measure, {.canvasHeight = 700.0F});
    Open(SceneIndex::Menu, {});
    fixed.Resize(1170, 2532);
    EXPECT_FLOAT_EQ(engine.CanvasHeight(), 700);
}

TEST_F(GameViewTest, AnimationsRunOnTheEnginesClockAndThenTheLoopMaySleepAgain) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Step(40); // the banner has loaded
    EXPECT_TRUE(gameView.MaySleep());
    Guess("z"); // a miss: its tile and key pop, the head draws in
    Step();
    EXPECT_FALSE(gameView.MaySleep());
    Step(static_cast<int>(view::Animations::kDrawInSeconds * 60) + 1);
    EXPECT_TRUE(engine.Settled());
    EXPECT_TRUE(gameView.MaySleep());
    gameView.Draw();
    EXPECT_FALSE(gameView.NeedsDraw()) << "the last frame of the animation has been drawn";
}

TEST_F(GameViewTest, AWinSetsOffConfettiThatEnds) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Guess("acid");
    Step(2);
    const std::size_t withConfetti = gameView.Draw().commands.size();
    Step(static_cast<int>(view::Animations::kConfettiSeconds * 60) + 1);
    EXPECT_TRUE(gameView.MaySleep());
    EXPECT_GT(withConfetti, gameView.Draw().commands.size() + 40);
}

bool Shows(const view::DrawList& drawing, std::string_view text) {
    return std::any_of(drawing.commands.begin(), drawing.commands.end(),
                       [text](const view::DrawCommand& command) {
                           const auto* run = std::get_if<view::TextCommand>(&command);
                           return run != nullptr && run->utf8.find(text) != std::string::npos;
                       });
}

TEST_F(GameViewTest, TheResultCardComesInOnceTheLastStrokeIsDrawn) {
    for (const bool reduced : {false, true}) {
        gameView.SetReducedMotion(reduced);
        Show(SceneIndex::EnglishLetters, {english::kAcid});
        Step(40);
        Guess("befghj");
        Step();
        EXPECT_TRUE(Visible("ResultPanel")) << "the state is the round's at once";
        EXPECT_EQ(Shows(gameView.Draw(), "thinking"), reduced) << "reduced motion " << reduced;
        Step(static_cast<int>(view::Animations::kDrawInSeconds * 60) + 1);
        EXPECT_TRUE(Shows(gameView.Draw(), "thinking"));
    }
}

TEST_F(GameViewTest, WithReducedMotionAGuessOrAWinDrawsOnceAndTheLoopSleeps) {
    gameView.SetReducedMotion(true);
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Step(40);
    Guess("z");
    Step();
    EXPECT_TRUE(gameView.MaySleep()) << "no pop and no draw-in to wait for";
    gameView.Draw();
    Step(5);
    EXPECT_FALSE(gameView.NeedsDraw());
    Guess("acid");
    Step(2);
    EXPECT_TRUE(gameView.MaySleep()) << "no confetti";
    EXPECT_TRUE(Visible("ResultPanel")) << "the result card stays";
}

TEST(FramePacer, RunsAtSixtyASecondAndSleepsOnceSettled) {
    view::FramePacer pacer(0.0);
    using Kind = view::FramePacer::Decision::Kind;
    EXPECT_EQ(pacer.Next(0.0).kind, Kind::RunFrame);
    pacer.FrameRan(0.0, false);
    const auto wait = pacer.Next(0.005);
    EXPECT_EQ(wait.kind, Kind::Wait);
    EXPECT_NEAR(wait.seconds, 1.0 / 60 - 0.005, 1e-9);
    EXPECT_EQ(pacer.Next(1.0 / 60).kind, Kind::RunFrame);
    pacer.FrameRan(1.0 / 60, true);
    EXPECT_EQ(pacer.Next(5.0).kind, Kind::Sleep) << "no frames while nothing can change";
    pacer.Wake(5.0);
    EXPECT_EQ(pacer.Next(5.0).kind, Kind::RunFrame);
    pacer.FrameRan(9.0, false); // a long stall: no burst of missed frames
    EXPECT_EQ(pacer.Next(9.001).kind, Kind::Wait);
}

TEST(FramePacer, SleepsUntilATimedChangeIsDueAndNoLonger) {
    using Kind = view::FramePacer::Decision::Kind;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Case {
        double nextFrameAt;
        Kind kind;
        double seconds;
    };
    // A frame ran at 1.0; the next is due at 1.0 + 1/60. Asked at 1.005.
    for (const Case& c : {Case{1.0, Kind::Wait, 1.0 / 60 - 0.005},  // busy: the next frame
                          Case{1.01, Kind::Wait, 1.0 / 60 - 0.005}, // due before the next frame
                          Case{3.0, Kind::Sleep, 3.0 - 1.005},      // a routine due in 2 s
                          Case{kNever, Kind::Sleep, kNever}}) {     // nothing until the player acts
        view::FramePacer pacer(1.0);
        pacer.FrameRan(1.0, c.nextFrameAt);
        const view::FramePacer::Decision next = pacer.Next(1.005);
        EXPECT_EQ(next.kind, c.kind) << c.nextFrameAt;
        if (std::isinf(c.seconds)) {
            EXPECT_TRUE(std::isinf(next.seconds));
        } else {
            EXPECT_NEAR(next.seconds, c.seconds, 1e-9) << c.nextFrameAt;
        }
    }
    // A busy frame that ran late: the next one runs at once, asked either way.
    for (const bool byTime : {true, false}) {
        view::FramePacer late(0.98);
        if (byTime) {
            late.FrameRan(1.0, 1.0);
        } else {
            late.FrameRan(1.0, false);
        }
        EXPECT_EQ(late.Next(1.0).kind, Kind::RunFrame) << byTime;
    }
    view::FramePacer pacer(1.0);
    pacer.FrameRan(1.0, 3.0);
    EXPECT_EQ(pacer.Next(3.0).kind, Kind::Sleep);
    EXPECT_DOUBLE_EQ(pacer.Next(3.0).seconds, 0.0) << "due now: no wait";
    pacer.Wake(3.0);
    EXPECT_EQ(pacer.Next(3.0).kind, Kind::RunFrame);
}

TEST_F(GameViewTest, AReminderOnATimerIsTheNextFrameDueNotEveryFrameBeforeIt) {
    Show(SceneIndex::EnglishLetters, {english::kAcid});
    Step(40); // the banner has loaded
    EXPECT_TRUE(std::isinf(gameView.NextFrameAt())) << "a waiting round has nothing due";
    const double asked = engine.Time();
    Press("SubmitButton"); // nothing typed: the help line asks for a letter, for a while
    Step(static_cast<int>(view::Animations::kDrawInSeconds * 60) + 1); // its mark's pop is over
    gameView.Draw();
    EXPECT_FALSE(gameView.MaySleep());
    EXPECT_DOUBLE_EQ(gameView.NextFrameAt(), asked + rounds::LetterKeys::kPickFirstSeconds);
    while (engine.Time() < asked + rounds::LetterKeys::kPickFirstSeconds) {
        Step();
    }
    EXPECT_TRUE(gameView.NeedsDraw()) << "the help line is back";
    EXPECT_TRUE(std::isinf(gameView.NextFrameAt()));
}

TEST_F(GameViewTest, TheCapitalMarkIsFourteenUnitsTallInTheAccent) {
    Show(SceneIndex::EnglishLetters, {english::kRiesling});
    ASSERT_EQ(Object("HangmanLetter0").GetMark(), platform::Mark::Capital);
    float top = 1e9F;
    float bottom = -1e9F;
    for (const view::DrawCommand& command : gameView.Draw().commands) {
        if (const auto* polygon = std::get_if<view::PolygonCommand>(&command);
            polygon != nullptr && polygon->color == view::marks::kCapitalArrow) {
            for (const view::Vec& point : polygon->points) {
                top = std::min(top, point.y);
                bottom = std::max(bottom, point.y);
            }
        }
    }
    EXPECT_GE(bottom - top, 14.0F - 0.01F) << "one output pixel a canvas unit";
    const engine::Rect slot = Rect("HangmanLetter0");
    EXPECT_GE(top, slot.y) << "under its own blank";
    EXPECT_LE(bottom, Rect("GuessBox").y) << "clear of the guess below";
}

// The marks drawn over each glyph of a text in its colour, as boxes near it.
int MarksOn(const view::DrawList& drawing, const std::string& text) {
    for (std::size_t i = 0; i < drawing.commands.size(); ++i) {
        const auto* glyph = std::get_if<view::TextCommand>(&drawing.commands[i]);
        if (glyph == nullptr || glyph->utf8 != text) {
            continue;
        }
        int marks = 0;
        for (std::size_t j = i + 1; j < drawing.commands.size(); ++j) {
            const auto* box = std::get_if<view::BoxCommand>(&drawing.commands[j]);
            if (box == nullptr || box->fill != glyph->color) {
                break;
            }
            ++marks;
        }
        return marks;
    }
    return -1;
}

struct Alike {
    SceneIndex scene;
    bool shifted;
    const char* glyph;
    int marks;
};

class AlikeGlyphs : public GameViewTest, public ::testing::WithParamInterface<Alike> {};

TEST_P(AlikeGlyphs, LettersAndDigitsThatLookAlikeAreDrawnApart) {
    Show(GetParam().scene, {english::kAcid});
    if (GetParam().shifted) {
        Press("ShiftButton");
        Step();
    }
    EXPECT_EQ(MarksOn(gameView.Draw(), GetParam().glyph), GetParam().marks) << GetParam().glyph;
}

INSTANTIATE_TEST_SUITE_P(Keys, AlikeGlyphs,
                         ::testing::Values(Alike{SceneIndex::EnglishLetters, true, "I", 2},
                                           Alike{SceneIndex::EnglishLetters, false, "l", 0},
                                           Alike{SceneIndex::EnglishLetters, true, "O", 0},
                                           Alike{SceneIndex::EnglishBinary, false, "0", 1},
                                           Alike{SceneIndex::EnglishBinary, false, "1", 0}));

} // namespace
} // namespace hangman::testing
