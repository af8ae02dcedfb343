// SPDX-License-Identifier: MIT
#pragma once

// The web page's front end.
// Implemented: the game on a canvas that fills the page, sharp at any device pixel ratio and redrawn
// on every resize; touch, mouse and keyboard input; sound through WebAudio, started by the first
// gesture; a loop on the browser's animation frames that stops while nothing can change and while the
// page is hidden (the game's clock and its sound stop with it); elements over the canvas for screen
// readers and the keyboard's focus (web/Mirror.hpp), pressed through the same path as a tap; the test
// interface (one script command at a time, frame counters, canvas to page positions).
// Not implemented: several fingers at once (the first finger down plays, the others are ignored),
// text input methods beyond single letters and digits, game controllers.
#include "engine/Log.hpp"
#include "session/AdProviderChoice.hpp"
#include "session/GameSession.hpp"
#include "view/FramePacer.hpp"
#include "view/GameView.hpp"
#include "web/CanvasMeasure.hpp"
#include "web/CanvasPainter.hpp"
#include "web/Mirror.hpp"
#include "web/PageClock.hpp"
#include "web/PageOptions.hpp"
#include "web/WebAudio.hpp"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::web {

class Page {
public:
    // The canvas is the element with this id; it must be in the document.
    Page(const PageOptions& options, std::uint64_t seed, const char* canvasSelector);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Draws the first frame at once, then runs on animation frames.
    void Start();

    // The test interface, each answer as JSON text: one script command ({lines, error}), counters, and
    // where a canvas point lies on the page in CSS pixels ({x, y}).
    std::string Command(const std::string& line);
    std::string Stats() const;
    std::string ToPage(float canvasX, float canvasY) const;

    // The mirror's elements: a screen reader moved to one (the game's focus follows), or activated
    // one (pressed as a tap on it would).
    void FocusObject(const std::string& object);
    void PressObject(const std::string& object);
    // A tap at a point of the page (CSS pixels), made before the game could take it.
    void Tap(double cssX, double cssY);
    // The phone's back gesture: true when the game took a step back, false when the page should go.
    bool GoBack();
    // The page's prefers-reduced-motion.
    void SetReducedMotion(bool reduce);

    // The animation frame the page asked the browser for, and the browser's events (web/PageEvents.hpp
    // hands them over from the page's script). A touch or a mouse button goes down, moves, comes up, or
    // is cancelled (for the mouse: leaves the page's elements).
    void AnimationFrame();
    enum class Phase { Down, Move, Up, Cancel };
    void Touch(Phase phase, long finger, double cssX, double cssY);
    // True where the browser's own handling of the event is to be prevented.
    bool Mouse(Phase phase, int button, double cssX, double cssY);
    bool KeyDown(std::string_view key, bool shift, bool control, bool otherModifier);
    void Resized();
    void VisibilityChanged(bool hidden);

private:
    void Frame();
    // Plays the frame's sounds, writes its log lines and draws its drawing.
    void Show(const view::FrameOutput& output);
    void Resize();
    // Input or a command arrived: the loop runs again if it was asleep.
    void Wake();
    void PauseLoop();
    void ResumeLoop();
    // The game failed: the page says so over it, and the loop stops for good.
    void Fail(const std::exception& error);
    void SetHidden(bool hidden);
    void FlushLog();
    // From CSS pixels on the canvas to the canvas's backing pixels, the view's output pixels.
    view::Vec ToOutput(double cssX, double cssY) const;

    std::string canvasSelector_;
    PageClock clock_;
    engine::SeededRandom random_;
    std::vector<std::string> logLines_;
    std::unique_ptr<adprovider::OwnedAdProvider> ads_;
    session::GameSession session_;
    engine::Engine& engine_;
    Mirror mirror_;
    CanvasMeasure measure_;
    CanvasPainter painter_;
    WebAudio audio_;
    view::GameView view_;
    view::FramePacer pacer_;
    int scene_;
    std::uint64_t seed_;
    double pixelRatio_ = 0;
    double cssLeft_ = 0;
    double cssTop_ = 0;
    double cssWidth_ = 1;
    double cssHeight_ = 1;
    int backingWidth_ = 0;
    int backingHeight_ = 0;
    std::optional<long> finger_;
    bool mouseDown_ = false;
    bool loopPaused_ = true;
    bool failed_ = false;
    int frameRequest_ = 0; // the browser's id of the animation frame asked for; 0 when none is
    int prepareSoundTimeout_ = 0;
    bool hidden_ = false;
    // What the browser says of reduced motion (prefers-reduced-motion), for a player who leaves it to it.
    bool systemReducesMotion_ = false;
    std::uint64_t framesRun_ = 0;
    double firstFrameAt_ = -1; // milliseconds since the page's navigation started
    double drawnFrameMs_ = 0;  // time spent in frames that drew, and in those that did not
    double quietFrameMs_ = 0;
};

} // namespace hangman::web
