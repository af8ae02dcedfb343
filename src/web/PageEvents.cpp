// SPDX-License-Identifier: MIT
#include "web/PageEvents.hpp"

#include "web/Page.hpp"
#include "web/ScriptText.hpp"

#include <emscripten.h>

// The listeners, kept under the page's address to be removed with it. Coordinates go over in whole CSS
// pixels; a key's name goes as the script's text.
// clang-format off
EM_JS(int, hangman_listen, (void* page, const char* inputSelector), {
    const input = document.querySelector(UTF8ToString(inputSelector));
    const listeners = [];
    const listen = function(target, type, handler) {
        target.addEventListener(type, handler, false);
        listeners.push([target, type, handler]);
    };
    const phases = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3,
                    mousedown: 0, mousemove: 1, mouseup: 2, mouseleave: 3};
    const touch = function(event) {
        const phase = phases[event.type];
        for (let i = 0; i < event.changedTouches.length; ++i) {
            const point = event.changedTouches[i];
            _hangman_page_touch(page, phase, point.identifier, point.clientX | 0, point.clientY | 0);
        }
        // Taken: no scrolling, no zoom, and no mouse events made up from the touch. A cancel cannot be
        // cancelled, and the browser says so on the console when asked to.
        if (phase !== 3) { event.preventDefault(); }
    };
    const mouse = function(event) {
        if (_hangman_page_mouse(page, phases[event.type], event.button, event.clientX | 0, event.clientY | 0)) {
            event.preventDefault();
        }
    };
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) { listen(input, type, touch); }
    listen(input, "mousedown", mouse);
    listen(window, "mousemove", mouse);
    listen(window, "mouseup", mouse);
    listen(input, "mouseleave", mouse);
    listen(window, "keydown", function(event) {
        Module.hangmanText = event.key || "";
        const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey || event.metaKey ? 4 : 0);
        if (_hangman_page_key(page, modifiers)) { event.preventDefault(); }
    });
    listen(window, "resize", function(event) {
        if (event.target === window && document.body) { _hangman_page_resized(page); }
    });
    listen(document, "visibilitychange", function() { _hangman_page_visibility(page, document.hidden ? 1 : 0); });
    Module.hangmanListeners = Module.hangmanListeners || {};
    Module.hangmanListeners[page] = listeners;
    return document.hidden ? 1 : 0;
});

EM_JS(void, hangman_stop_listening, (void* page), {
    const listeners = Module.hangmanListeners && Module.hangmanListeners[page];
    if (listeners) {
        for (const listener of listeners) { listener[0].removeEventListener(listener[1], listener[2], false); }
        delete Module.hangmanListeners[page];
    }
});
// clang-format on

namespace {

constexpr int kShift = 1;
constexpr int kControl = 2;
constexpr int kOtherModifier = 4;

hangman::web::Page& PageAt(void* page) { return *static_cast<hangman::web::Page*>(page); }

hangman::web::Page::Phase ToPhase(int phase) { return static_cast<hangman::web::Page::Phase>(phase); }

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hangman_page_touch(void* page, int phase, long finger, int cssX, int cssY) {
    PageAt(page).Touch(ToPhase(phase), finger, cssX, cssY);
}

EMSCRIPTEN_KEEPALIVE int hangman_page_mouse(void* page, int phase, int button, int cssX, int cssY) {
    return PageAt(page).Mouse(ToPhase(phase), button, cssX, cssY) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hangman_page_key(void* page, int modifiers) {
    const std::string key = hangman::web::TakeScriptText();
    return PageAt(page).KeyDown(key, (modifiers & kShift) != 0, (modifiers & kControl) != 0,
                                (modifiers & kOtherModifier) != 0)
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE void hangman_page_resized(void* page) { PageAt(page).Resized(); }

EMSCRIPTEN_KEEPALIVE void hangman_page_visibility(void* page, int hidden) {
    PageAt(page).VisibilityChanged(hidden != 0);
}

} // extern "C"

namespace hangman::web {

bool ListenToEvents(Page& page, const char* inputSelector) {
    return hangman_listen(&page, inputSelector) != 0;
}

void StopListening(Page& page) { hangman_stop_listening(&page); }

void Page::Touch(Phase phase, long finger, double cssX, double cssY) {
    try {
        const view::Vec at = ToOutput(cssX, cssY);
        if (phase == Phase::Down && !finger_) {
            finger_ = finger;
            view_.PointerDown(at.x, at.y);
        } else if (finger_ == finger) {
            if (phase == Phase::Move) {
                view_.PointerMove(at.x, at.y);
            } else {
                if (phase == Phase::Up) {
                    audio_.Unlock(); // the end of a tap counts as a gesture; its start does not
                    view_.PointerUp(at.x, at.y);
                } else {
                    view_.PointerUp(-1, -1); // cancelled: let go where nothing is
                }
                view_.PointerLeave();
                finger_.reset();
            }
        }
        Wake();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

bool Page::Mouse(Phase phase, int button, double cssX, double cssY) {
    try {
        const view::Vec at = ToOutput(cssX, cssY);
        switch (phase) {
        case Phase::Down:
            if (button != 0) {
                return false;
            }
            mouseDown_ = true;
            view_.PointerDown(at.x, at.y);
            break;
        case Phase::Move:
            view_.PointerMove(at.x, at.y);
            break;
        case Phase::Up:
            if (button != 0 || !mouseDown_) {
                return false;
            }
            mouseDown_ = false;
            audio_.Unlock();
            view_.PointerUp(at.x, at.y);
            break;
        case Phase::Cancel:
            view_.PointerLeave();
            break;
        }
        Wake();
    } catch (const std::exception& error) {
        Fail(error);
    }
    return phase == Phase::Down;
}

bool Page::KeyDown(std::string_view name, bool shift, bool control, bool otherModifier) {
    // A space arrives as " ", Shift+Tab as a Tab with shift held.
    std::optional<platform::Key> key = name == " " ? platform::Key::Space : platform::ParseKey(name);
    if (key == platform::Key::Tab && shift) {
        key = platform::Key::ShiftTab;
    }
    bool taken = false;
    try {
        if (!otherModifier && !control && key) {
            audio_.Unlock();
            view_.Key(*key);
            taken = true;
        } else if (!otherModifier && control && (key == platform::Key{'m'} || key == platform::Key{'M'})) {
            audio_.Unlock();
            view_.Key(platform::Key{'m'}, {.control = true});
            taken = true;
        }
        if (taken) {
            Wake();
        }
    } catch (const std::exception& error) {
        Fail(error);
    }
    // Other keys (browser shortcuts, F5) keep their meaning; Tab moves the game's focus, which the
    // page's elements follow.
    return taken;
}

void Page::Resized() {
    Resize();
    mirror_.Sync();
    Wake();
}

void Page::VisibilityChanged(bool hidden) { SetHidden(hidden); }

} // namespace hangman::web
