// SPDX-License-Identifier: MIT
#include "app/Options.hpp"

#include "runner/BuildId.hpp"
#include "runner/Numbers.hpp"
#include "runner/Printable.hpp"
#include "session/AdProviderChoice.hpp"
#include "session/OptionRanges.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace hangman::app {

namespace {

// Long enough for any of the program's own messages with a cut input in it.
constexpr std::size_t kShownMessageBytes = 1024;
constexpr const char* kHiddenOption = "--write-icon";
constexpr const char* kBuildIdOption = "--build-id";
constexpr const char* kVersionOption = "--version";

bool IsBuildOption(const std::string& name) { return name == kHiddenOption || name == kBuildIdOption; }

// Leaves the build's own options out of the help, and out of the other options' exclusions. An empty
// group would hide them too, but would also take their names out of the error messages.
class HelpFormatter final : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* option, bool positional) const override {
        return IsBuildOption(option->get_name()) ? std::string()
                                                 : CLI::Formatter::make_option(option, positional);
    }

    std::string make_option_opts(const CLI::Option* option) const override {
        std::string text = CLI::Formatter::make_option_opts(option);
        const std::string label = " " + get_label("Excludes") + ":";
        const std::size_t excludes = text.find(label);
        if (excludes == std::string::npos) {
            return text;
        }
        text.erase(excludes);
        std::string shown;
        for (const CLI::Option* other : option->get_excludes()) {
            if (!IsBuildOption(other->get_name())) {
                shown += " " + other->get_name();
            }
        }
        return shown.empty() ? text : text + label + shown;
    }
};

std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

struct Decimal {
    const char* name;
    const char* description;
    std::string text;
    session::DecimalRange range;
    double* value;
    // One more value taken outside the range (the height of a landscape canvas), if any.
    std::optional<double> also{};
};

void Convert(const Decimal& option) {
    double value = 0;
    const double low = option.also ? std::min(*option.also, option.range.min) : option.range.min;
    const double high = option.also ? std::max(*option.also, option.range.max) : option.range.max;
    const bool inRange = runner::ParseDecimal(option.text, low, high, value) == runner::NumberParse::Ok &&
                         ((value >= option.range.min && value <= option.range.max) || value == option.also);
    if (!inRange) {
        throw CLI::ValidationError(option.name, "Value " + runner::Printable(option.text) + " not in range " +
                                                    Shown(option.range.min) + " to " +
                                                    Shown(option.range.max));
    }
    *option.value = value;
}

std::uint64_t ConvertSeed(const std::string& text) {
    std::uint64_t seed = 0;
    switch (runner::ParseWholeNumber(text, std::numeric_limits<std::uint64_t>::max(), seed)) {
    case runner::NumberParse::Ok:
        break;
    case runner::NumberParse::NotANumber:
        throw CLI::ConversionError("--seed", std::vector<std::string>{runner::Printable(text)});
    case runner::NumberParse::OutOfRange:
        throw CLI::ValidationError("--seed", "Value " + runner::Printable(text) + " not in range 0 to " +
                                                 std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
    return seed;
}

int ConvertScene(const std::string& text) {
    const session::WholeRange range = session::SceneRange();
    std::uint64_t scene = 0;
    if (runner::ParseWholeNumber(text, range.max, scene) != runner::NumberParse::Ok || scene < range.min) {
        throw CLI::ValidationError("--scene", "Value " + runner::Printable(text) + " not in range " +
                                                  std::to_string(range.min) + " to " +
                                                  std::to_string(range.max));
    }
    return static_cast<int>(scene);
}

// The width's range has a gap: between the upright width and the narrowest landscape one. A landscape
// canvas is 360 tall, and says so when given another height; only it is.
void CheckCanvasShape(const Options& options) {
    if (!session::IsCanvasWidth(options.canvasWidth)) {
        throw CLI::ValidationError("--canvas-width", "Value " + Shown(options.canvasWidth) +
                                                         " not in range " +
                                                         Shown(session::kCanvasWidthRange.min) + ", or " +
                                                         Shown(session::kLandscapeWidthRange.min) + " to " +
                                                         Shown(session::kLandscapeWidthRange.max));
    }
    const bool landscape = options.canvasWidth > session::kCanvasWidthRange.min;
    const bool landscapeHeight = options.canvasHeight == engine::kLandscapeCanvasHeight;
    if (landscape && options.canvasHeightGiven && !landscapeHeight) {
        throw CLI::ValidationError("--canvas-height", "a landscape canvas (--canvas-width above " +
                                                          Shown(session::kCanvasWidthRange.min) + ") is " +
                                                          Shown(engine::kLandscapeCanvasHeight) + " tall");
    }
    if (!landscape && landscapeHeight) {
        throw CLI::ValidationError("--canvas-height",
                                   "Value " + Shown(options.canvasHeight) + " not in range " +
                                       Shown(session::kCanvasHeightRange.min) + " to " +
                                       Shown(session::kCanvasHeightRange.max) + " (" +
                                       Shown(engine::kLandscapeCanvasHeight) + " is a landscape canvas, " +
                                       Shown(session::kLandscapeWidthRange.min) + " to " +
                                       Shown(session::kLandscapeWidthRange.max) + " wide)");
    }
}

std::string RangeType(const char* type, double min, double max) {
    return std::string(type) + ":" + type + " in [" + Shown(min) + " - " + Shown(max) + "]";
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Hangman: guess the word letter by letter, in English or in Hungarian.", "hangman"};
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer("Report problems at " HANGMAN_BUG_URL);
    app.set_version_flag(kVersionOption,
                         "hangman " HANGMAN_VERSION "\nbuild " + std::string(runner::BuildId()),
                         "Print the program's version and build, then exit");
    app.failure_message([](const CLI::App* parser, const CLI::Error& error) {
        const std::string what = error.what();
        const std::string message = CLI::FailureMessage::simple(parser, error);
        return "hangman: " + runner::Printable(what, kShownMessageBytes) + message.substr(what.size());
    });
    Options options;
    std::string seed;
    std::string scene;
    // The ad provider's own settings, each an option of its name.
    options.ads = session::AdProviderSettings();
    std::vector<std::string> adNames;
    std::vector<Decimal> adSettings;
    adNames.reserve(options.ads.size());
    adSettings.reserve(options.ads.size());
    for (adprovider::AdSetting& setting : options.ads) {
        adNames.push_back("--" + setting.name);
        adSettings.push_back(
            {adNames.back().c_str(), setting.help.c_str(), {}, {setting.min, setting.max}, &setting.value});
    }
    Decimal canvasHeight{
        "--canvas-height",
        "Height of the canvas, 360 wide; 360 for a landscape canvas (scripted runs; a window otherwise "
        "follows its shape)",
        {},
        session::kCanvasHeightRange,
        &options.canvasHeight,
        engine::kLandscapeCanvasHeight};
    Decimal canvasWidth{"--canvas-width",
                        "Width of the canvas: 360 upright, or 560 to 900 for a landscape canvas 360 tall "
                        "(scripted runs; a window otherwise follows its shape)",
                        {},
                        session::kCanvasWidthRange,
                        &options.canvasWidth};

    CLI::Option* headless =
        app.add_flag("--headless", options.headless, "Run without a window, driven by a script");
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Seed of the random word draw (the same seed draws the same words)")
            ->type_name("UINT");
    CLI::Option* sceneOption = app.add_option("--scene", scene, "Build index of the first scene")
                                   ->type_name("INT:INT in [" + std::to_string(session::SceneRange().min) +
                                               " - " + std::to_string(session::SceneRange().max) + "]");
    CLI::Option* scriptOption =
        app.add_option("--script", options.script,
                       "Script of commands, one a line ('-' for standard input; headless, the default)");
    CLI::Option* screenshotOption = app.add_option("--screenshot", options.screenshot,
                                                   "Write a PNG of the canvas after the script, then exit")
                                        ->excludes(headless);
    CLI::Option* fontOption =
        app.add_option("--font", options.font, "Font file to use instead of DejaVu Sans")->excludes(headless);
    app.add_flag("--mute", options.mute, "Start with the sound off");
    app.add_flag("--reduced-motion", options.reducedMotion,
                 "No confetti, pops or draw-ins: parts and letters appear at once")
        ->excludes(headless);
    app.add_flag("--speak", options.speak,
                 "Say the focused control and what happens aloud through speech-dispatcher")
        ->excludes(headless);
    CLI::Option* stateOption =
        app.add_option(
               "--state", options.state,
               "File of the settings and statistics to read and keep (scripted runs keep none without it)")
            ->type_name("FILE");
    CLI::Option* iconOption =
        app.add_option(kHiddenOption, options.writeIcon, "Write the game's icon as a PNG file and exit");
    CLI::Option* buildIdOption = app.add_flag(kBuildIdOption, options.buildId,
                                              "Print the id of the sources this program was built from");
    std::vector<Decimal*> decimalOptions;
    decimalOptions.reserve(adSettings.size() + 2);
    for (Decimal& setting : adSettings) {
        decimalOptions.push_back(&setting);
    }
    decimalOptions.push_back(&canvasHeight);
    decimalOptions.push_back(&canvasWidth);
    std::vector<std::pair<CLI::Option*, const Decimal*>> decimals;
    decimals.reserve(decimalOptions.size());
    for (Decimal* option : decimalOptions) {
        decimals.emplace_back(app.add_option(option->name, option->text, option->description)
                                  ->type_name(RangeType("FLOAT", option->range.min, option->range.max))
                                  ->default_str(Shown(*option->value)),
                              option);
    }
    // Writing the icon and printing the build id run no game: any option of a run is a mistake, not
    // something to drop without a word.
    for (CLI::Option* alone : {iconOption, buildIdOption}) {
        for (CLI::Option* other : app.get_options()) {
            if (other != alone && other->get_name() != "--help" && other->get_name() != kVersionOption) {
                alone->excludes(other);
            }
        }
    }

    CommandLine result;
    std::ostringstream out;
    std::ostringstream err;
    try {
        app.parse(argc, argv);
        // An empty name would quietly mean no file at all: a window instead of a screenshot.
        for (CLI::Option* file : {scriptOption, screenshotOption, fontOption, iconOption, stateOption}) {
            if (file->count() > 0 && file->as<std::string>().empty()) {
                throw CLI::ValidationError(file->get_name(), "the file name is empty");
            }
        }
        if (seedOption->count() > 0) {
            options.seed = ConvertSeed(seed);
        }
        if (sceneOption->count() > 0) {
            options.scene = ConvertScene(scene);
        }
        for (const auto& [option, decimal] : decimals) {
            if (option->count() > 0) {
                Convert(*decimal);
            }
        }
        options.canvasHeightGiven = app.get_option("--canvas-height")->count() > 0;
        options.canvasWidthGiven = app.get_option("--canvas-width")->count() > 0;
        CheckCanvasShape(options);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error, out, err);
        result.status = status == 0 ? 0 : kUsageStatus;
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    result.options = std::move(options);
    return result;
}

} // namespace hangman::app
