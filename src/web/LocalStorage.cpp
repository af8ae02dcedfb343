#include "web/LocalStorage.hpp"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace hangman::web {

namespace {

using emscripten::val;

// The calls into local storage catch in JavaScript what it throws, so that nothing unwinds the game.
// (The macro passes its body through the C preprocessor: no arrows and no strict comparisons.)
// clang-format off
EM_JS(void, hangman_define_local_storage, (), {
    var key = 'hangman.state';
    function reason(error) { return String((error && (error.name || error.message)) || error || 'refused'); }
    Module['hangmanLocalStorage'] = {
        read: function() {
            try {
                return {ok: true, text: window.localStorage.getItem(key)};
            } catch (error) {
                return {ok: false, error: reason(error)};
            }
        },
        write: function(text) {
            try {
                window.localStorage.setItem(key, text);
                return '';
            } catch (error) {
                return reason(error);
            }
        },
        aside: function() {
            try {
                var text = window.localStorage.getItem(key);
                var aside = key + '.bad';
                for (var n = 1; window.localStorage.getItem(aside) != null; ++n) {
                    aside = key + '.bad.' + n;
                }
                window.localStorage.setItem(aside, text == null ? '' : text);
                window.localStorage.removeItem(key);
                return {ok: true, where: aside};
            } catch (error) {
                return {ok: false, where: reason(error)};
            }
        }
    };
});
// clang-format on

class LocalStorage final : public save::Storage {
public:
    LocalStorage() {
        hangman_define_local_storage();
        calls_ = val::module_property("hangmanLocalStorage");
    }

    Contents Read() override {
        const val got = calls_.call<val>("read");
        if (!got["ok"].as<bool>()) {
            return {Contents::Result::Failed, {}, got["error"].as<std::string>()};
        }
        const val text = got["text"];
        return text.isNull() ? Contents{} : Contents{Contents::Result::Found, text.as<std::string>(), {}};
    }

    std::optional<std::string> Write(std::string_view text) override {
        const std::string error = calls_.call<std::string>("write", std::string(text));
        return error.empty() ? std::nullopt : std::optional<std::string>(error);
    }

    Aside SetAside() override {
        const val aside = calls_.call<val>("aside");
        return {aside["ok"].as<bool>(), "this browser's storage as " + aside["where"].as<std::string>()};
    }

    std::string Name() const override { return "this browser's storage"; }

private:
    val calls_ = val::undefined();
};

} // namespace

std::unique_ptr<save::Storage> MakeLocalStorage() { return std::make_unique<LocalStorage>(); }

} // namespace hangman::web
