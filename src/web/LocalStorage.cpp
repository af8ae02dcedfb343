// SPDX-License-Identifier: MIT
#include "web/LocalStorage.hpp"

#include "save/Messages.hpp"
#include "save/State.hpp"
#include "web/ScriptText.hpp"

#include <emscripten.h>

#include <functional>
#include <string>
#include <utility>

namespace hangman::web {

namespace {

// The calls into local storage catch in JavaScript what it throws, so that nothing unwinds the game.
// Each returns how it went and leaves its text (the document, where it went, or why it failed) for
// TakeScriptText. A write and what it reads first run under a Web Lock of the key's name, which every
// tab of the game takes; a tab hears of another's writes by the storage event.
//
// A lock granted does not make this tab's copy of the storage current: another tab's last write may
// still be on its way to it. So every write also counts a revision (KEY.revision, written after the
// document, so that a tab that sees a revision holds its document), and the tab that wrote it says so
// by holding a Web Lock named KEY@REVISION until its next write. Under the lock, a tab first waits
// (for the storage events, two seconds at most) until its copy holds the latest revision said.
// clang-format off
EM_JS(void, hangman_define_local_storage, (const char* storageKey, void* storage, int largest), {
    var key = UTF8ToString(storageKey);
    function reason(error) { return String((error && (error.name || error.message)) || error || "refused"); }
    function done(result, text) { Module.hangmanText = text; return result; }
    var waiting = false;
    var revisionKey = key + ".revision";
    var said = key + "@";
    var saying = null; // lets go of this tab's KEY@REVISION
    var written = 0;
    function revision() {
        try {
            var number = Number(window.localStorage.getItem(revisionKey));
            return isFinite(number) ? number : 0;
        } catch (error) {
            return 0;
        }
    }
    // The latest revision a tab says it wrote.
    function latestSaid() {
        if (typeof navigator.locks.query !== "function") {
            return Promise.resolve(0);
        }
        return navigator.locks.query().then(function(state) {
            var latest = 0;
            (state.held || []).forEach(function(lock) {
                if (lock.name.indexOf(said) === 0) {
                    latest = Math.max(latest, Number(lock.name.slice(said.length)) || 0);
                }
            });
            return latest;
        }, function() { return 0; });
    }
    function caughtUp(latest) {
        return new Promise(function(done) {
            if (revision() >= latest) {
                done();
                return;
            }
            var timer = setTimeout(finish, 2000);
            function check() {
                if (revision() >= latest) {
                    finish();
                }
            }
            function finish() {
                clearTimeout(timer);
                window.removeEventListener("storage", check);
                done();
            }
            window.addEventListener("storage", check);
        });
    }
    // Holds KEY@REVISION, and lets go of the last one, once it is granted.
    function say(written) {
        return new Promise(function(granted) {
            navigator.locks.request(said + written, function() {
                granted();
                return new Promise(function(letGo) {
                    var last = saying;
                    saying = letGo;
                    if (last) {
                        last();
                    }
                });
            }).catch(function() { granted(); });
        });
    }
    function changed(event) {
        if (event.storageArea === window.localStorage && (event.key === key || event.key === null)) {
            _hangman_local_storage_changed(storage);
        }
    }
    window.addEventListener("storage", changed);
    Module.hangmanLocalStorage = {
        // 1: found, 0: failed, -1: nothing kept, 2: larger than any state.
        read: function() {
            try {
                var text = window.localStorage.getItem(key);
                if (text == null) {
                    return done(-1, "");
                }
                return text.length > largest ? done(2, "") : done(1, text);
            } catch (error) {
                return done(0, reason(error));
            }
        },
        write: function(text) {
            try {
                window.localStorage.setItem(key, text);
            } catch (error) {
                return done(0, reason(error));
            }
            try {
                var next = revision() + 1;
                window.localStorage.setItem(revisionKey, String(next));
                written = next;
            } catch (error) {
                // Written, without its revision: the next write counts on.
            }
            return done(1, "");
        },
        // 1: moved, 2: removed but not kept (no room), 0: failed. The document goes first, so that its
        // copy takes only the room it leaves.
        aside: function() {
            try {
                var text = window.localStorage.getItem(key);
                var aside = key + ".bad";
                for (var n = 1; window.localStorage.getItem(aside) != null; ++n) {
                    aside = key + ".bad." + n;
                }
                window.localStorage.removeItem(key);
                try {
                    window.localStorage.setItem(aside, text == null ? "" : text);
                } catch (error) {
                    return done(2, reason(error));
                }
                return done(1, aside);
            } catch (error) {
                return done(0, reason(error));
            }
        },
        // 1: the work runs once the lock is granted (or runs already); 0: no lock to be had here.
        exclusively: function() {
            if (waiting) {
                return 1;
            }
            if (!navigator.locks || typeof navigator.locks.request !== "function") {
                return 0;
            }
            try {
                waiting = true;
                navigator.locks.request(key, function() {
                    return latestSaid().then(caughtUp).then(function() {
                        waiting = false;
                        written = 0;
                        _hangman_local_storage_work(storage);
                        return written ? say(written) : undefined;
                    });
                }).catch(function(error) {
                    console.warn("hangman: " + reason(error));
                });
                return 1;
            } catch (error) {
                waiting = false;
                return 0;
            }
        },
        forget: function() {
            window.removeEventListener("storage", changed);
            if (saying) {
                saying();
            }
        }
    };
});

EM_JS(int, hangman_local_storage_read, (), {
    return Module.hangmanLocalStorage.read();
});

EM_JS(int, hangman_local_storage_write, (const char* text, int size), {
    return Module.hangmanLocalStorage.write(UTF8ToString(text, size));
});

EM_JS(int, hangman_local_storage_aside, (), {
    return Module.hangmanLocalStorage.aside();
});

EM_JS(int, hangman_local_storage_exclusively, (), {
    return Module.hangmanLocalStorage.exclusively();
});

EM_JS(void, hangman_local_storage_forget, (), {
    Module.hangmanLocalStorage.forget();
});
// clang-format on

class LocalStorage final : public save::Storage {
public:
    LocalStorage() {
        hangman_define_local_storage(HANGMAN_STORAGE_KEY, this, static_cast<int>(save::kMaxDocumentBytes));
    }
    ~LocalStorage() override { hangman_local_storage_forget(); }
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    Contents Read() override {
        const int result = hangman_local_storage_read();
        std::string text = TakeScriptText();
        switch (result) {
        case -1:
            return {};
        case 0:
            return {Contents::Result::Failed, {}, std::move(text)};
        case 2:
            return {Contents::Result::Oversized, {}, std::string(save::messages::kTooLarge)};
        default:
            break;
        }
        if (text.size() > save::kMaxDocumentBytes) {
            return {Contents::Result::Oversized, {}, std::string(save::messages::kTooLarge)};
        }
        return {Contents::Result::Found, std::move(text), {}};
    }

    std::optional<std::string> Write(std::string_view text) override {
        const int written = hangman_local_storage_write(text.data(), static_cast<int>(text.size()));
        std::string error = TakeScriptText();
        return written != 0 ? std::nullopt : std::optional<std::string>(std::move(error));
    }

    Aside SetAside() override {
        const int result = hangman_local_storage_aside();
        return {.moved = result == 1, .where = TakeScriptText(), .removed = result == 2};
    }

    // The work waits for the lock; a later request while it waits takes its place.
    void Exclusively(std::function<void()> work) override {
        work_ = std::move(work);
        if (hangman_local_storage_exclusively() == 0) {
            RunWork();
        }
    }

    void WhenChangedElsewhere(const std::function<void()>& changed) override { changed_ = changed; }

    std::string Name() const override { return std::string(save::messages::kBrowserStorage); }

    void RunWork() {
        if (std::function<void()> work = std::exchange(work_, nullptr)) {
            work();
        }
    }
    void ChangedElsewhere() const {
        if (changed_) {
            changed_();
        }
    }

private:
    std::function<void()> work_;
    std::function<void()> changed_;
};

} // namespace

std::unique_ptr<save::Storage> MakeLocalStorage() { return std::make_unique<LocalStorage>(); }

} // namespace hangman::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void hangman_local_storage_work(void* storage) {
    static_cast<hangman::web::LocalStorage*>(storage)->RunWork();
}

EMSCRIPTEN_KEEPALIVE void hangman_local_storage_changed(void* storage) {
    static_cast<hangman::web::LocalStorage*>(storage)->ChangedElsewhere();
}

} // extern "C"
