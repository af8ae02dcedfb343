// SPDX-License-Identifier: MIT
#include "web/LocalStorage.hpp"

#include "web/ScriptText.hpp"

#include <emscripten.h>

#include <string>

namespace hangman::web {

namespace {

// The calls into local storage catch in JavaScript what it throws, so that nothing unwinds the game.
// Each returns whether it worked and leaves its text (the document, where it went, or why it failed)
// for TakeScriptText.
// clang-format off
EM_JS(void, hangman_define_local_storage, (const char* storageKey), {
    var key = UTF8ToString(storageKey);
    function reason(error) { return String((error && (error.name || error.message)) || error || "refused"); }
    function done(ok, text) { Module.hangmanText = text; return ok ? 1 : 0; }
    Module.hangmanLocalStorage = {
        read: function() {
            try {
                var text = window.localStorage.getItem(key);
                if (text == null) {
                    done(true, "");
                    return -1;
                }
                return done(true, text);
            } catch (error) {
                return done(false, reason(error));
            }
        },
        write: function(text) {
            try {
                window.localStorage.setItem(key, text);
                return done(true, "");
            } catch (error) {
                return done(false, reason(error));
            }
        },
        aside: function() {
            try {
                var text = window.localStorage.getItem(key);
                var aside = key + ".bad";
                for (var n = 1; window.localStorage.getItem(aside) != null; ++n) {
                    aside = key + ".bad." + n;
                }
                window.localStorage.setItem(aside, text == null ? "" : text);
                window.localStorage.removeItem(key);
                return done(true, aside);
            } catch (error) {
                return done(false, reason(error));
            }
        }
    };
});

// 1: found, 0: failed, -1: nothing kept.
EM_JS(int, hangman_local_storage_read, (), {
    return Module.hangmanLocalStorage.read();
});

EM_JS(int, hangman_local_storage_write, (const char* text, int size), {
    return Module.hangmanLocalStorage.write(UTF8ToString(text, size));
});

EM_JS(int, hangman_local_storage_aside, (), {
    return Module.hangmanLocalStorage.aside();
});
// clang-format on

class LocalStorage final : public save::Storage {
public:
    LocalStorage() { hangman_define_local_storage(HANGMAN_STORAGE_KEY); }

    Contents Read() override {
        const int result = hangman_local_storage_read();
        std::string text = TakeScriptText();
        if (result < 0) {
            return {};
        }
        if (result == 0) {
            return {Contents::Result::Failed, {}, std::move(text)};
        }
        return {Contents::Result::Found, std::move(text), {}};
    }

    std::optional<std::string> Write(std::string_view text) override {
        const int written = hangman_local_storage_write(text.data(), static_cast<int>(text.size()));
        std::string error = TakeScriptText();
        return written != 0 ? std::nullopt : std::optional<std::string>(std::move(error));
    }

    Aside SetAside() override {
        const bool moved = hangman_local_storage_aside() != 0;
        return {moved, TakeScriptText()};
    }

    std::string Name() const override { return "this browser's storage"; }
};

} // namespace

std::unique_ptr<save::Storage> MakeLocalStorage() { return std::make_unique<LocalStorage>(); }

} // namespace hangman::web
