// SPDX-License-Identifier: MIT
// The web page's entry points, called from the module's interface for the page's script
// (ModuleInterface.js): start the game once the runtime and the fonts are ready, and the test
// interface. Strings come in as UTF-8 with their length; answers go back as JSON text, valid until the
// next call.
#include "web/Page.hpp"
#include "web/PageOptions.hpp"
#include "json/Writer.hpp"

#include <emscripten.h>

#include <exception>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::unique_ptr<hangman::web::Page> page;
std::vector<hangman::web::QueryParameter> query;
std::string answer;

std::string Text(const char* utf8, int size) { return {utf8, static_cast<std::size_t>(size)}; }

const char* Answer(std::string json) {
    answer = std::move(json);
    return answer.c_str();
}

} // namespace

extern "C" {

// The options of the page's address, one [name, value] pair at a time, for the next start.
EMSCRIPTEN_KEEPALIVE void hangman_query_add(const char* name, int nameSize, const char* value,
                                            int valueSize) {
    query.push_back({Text(name, nameSize), Text(value, valueSize)});
}

// Starts the game with the pairs added since the last start. Answers {problems: [...]} with one line
// for each ignored parameter, and {error} as well when the game cannot start.
EMSCRIPTEN_KEEPALIVE const char* hangman_start() {
    const hangman::web::ParsedPageOptions parsed = hangman::web::ParsePageOptions(query);
    query.clear();
    hangman::json::Writer result;
    result.BeginObject().Key("problems").BeginArray();
    for (const std::string& problem : parsed.problems) {
        result.String(problem);
    }
    result.EndArray();
    try {
        const std::uint64_t seed = parsed.options.seed ? *parsed.options.seed : std::random_device{}();
        page = std::make_unique<hangman::web::Page>(parsed.options, seed, "#game");
        page->Start();
    } catch (const std::exception& error) {
        page.reset();
        result.Key("error").String(error.what());
    }
    return Answer(result.EndObject().Take());
}

EMSCRIPTEN_KEEPALIVE const char* hangman_command(const char* line, int size) {
    if (!page) {
        return Answer(R"({"lines":[],"error":"the game has not started"})");
    }
    return Answer(page->Command(Text(line, size)));
}

EMSCRIPTEN_KEEPALIVE const char* hangman_stats() { return Answer(page ? page->Stats() : "{}"); }

// Null before the game runs: the page then shows its notices in every language.
EMSCRIPTEN_KEEPALIVE const char* hangman_notice_languages() {
    return Answer(page ? page->NoticeLanguages() : "null");
}

EMSCRIPTEN_KEEPALIVE const char* hangman_to_page(float x, float y) {
    return Answer(page ? page->ToPage(x, y) : "null");
}

EMSCRIPTEN_KEEPALIVE void hangman_focus_object(const char* object, int size) {
    if (page) {
        page->FocusObject(Text(object, size));
    }
}

EMSCRIPTEN_KEEPALIVE void hangman_press_object(const char* object, int size) {
    if (page) {
        page->PressObject(Text(object, size));
    }
}

EMSCRIPTEN_KEEPALIVE void hangman_type_key(const char* key, int size) {
    if (page) {
        page->KeyDown(Text(key, size), false, false, false);
    }
}

EMSCRIPTEN_KEEPALIVE void hangman_tap(double x, double y) {
    if (page) {
        page->Tap(x, y);
    }
}

EMSCRIPTEN_KEEPALIVE int hangman_go_back() { return page && page->GoBack() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void hangman_set_reduced_motion(int reduce) {
    if (page) {
        page->SetReducedMotion(reduce != 0);
    }
}

} // extern "C"
