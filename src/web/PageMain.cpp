// The web page's entry points, called from its script: start the game once the runtime and the
// fonts are ready, and the test interface.
#include "web/Page.hpp"
#include "web/PageOptions.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using emscripten::val;

std::unique_ptr<hangman::web::Page> page;

val NotStarted() {
    val result = val::object();
    result.set("lines", val::array());
    result.set("error", std::string("the game has not started"));
    return result;
}

// Starts the game with the options of the page's address, given as [name, value] pairs. Returns
// {problems: [...]} with one line for each ignored parameter, and {error} when the game cannot start.
val Start(const val& query) {
    val result = val::object();
    val problems = val::array();
    std::vector<hangman::web::QueryParameter> parameters;
    const auto count = query["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val pair = query[i];
        parameters.push_back({pair[0].as<std::string>(), pair[1].as<std::string>()});
    }
    const hangman::web::ParsedPageOptions parsed = hangman::web::ParsePageOptions(parameters);
    for (const std::string& problem : parsed.problems) {
        problems.call<void>("push", problem);
    }
    result.set("problems", problems);
    try {
        const std::uint64_t seed = parsed.options.seed ? *parsed.options.seed : std::random_device{}();
        page = std::make_unique<hangman::web::Page>(parsed.options, seed, "#game");
        page->Start();
    } catch (const std::exception& error) {
        page.reset();
        result.set("error", std::string(error.what()));
    }
    return result;
}

val Command(const std::string& line) { return page ? page->Command(line) : NotStarted(); }

val Stats() { return page ? page->Stats() : val::object(); }

val ToPage(float x, float y) { return page ? page->ToPage(x, y) : val::null(); }

void FocusObject(const std::string& object) {
    if (page) {
        page->FocusObject(object);
    }
}

void PressObject(const std::string& object) {
    if (page) {
        page->PressObject(object);
    }
}

void Tap(double x, double y) {
    if (page) {
        page->Tap(x, y);
    }
}

bool GoBack() { return page && page->GoBack(); }

void SetReducedMotion(bool reduce) {
    if (page) {
        page->SetReducedMotion(reduce);
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(hangman_page) {
    emscripten::function("start", &Start);
    emscripten::function("command", &Command);
    emscripten::function("stats", &Stats);
    emscripten::function("toPage", &ToPage);
    emscripten::function("focusObject", &FocusObject);
    emscripten::function("pressObject", &PressObject);
    emscripten::function("tap", &Tap);
    emscripten::function("goBack", &GoBack);
    emscripten::function("setReducedMotion", &SetReducedMotion);
}
