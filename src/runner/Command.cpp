#include "runner/Command.hpp"

#include "runner/Script.hpp"
#include "runner/StateDump.hpp"

namespace hangman::runner {

namespace {

std::string PressError(engine::Engine::PressResult result, const std::string& name, int scene) {
    switch (result) {
    case engine::Engine::PressResult::NoObject:
        return "no object named '" + name + "' in scene " + std::to_string(scene);
    case engine::Engine::PressResult::NoButton:
        return "'" + name + "' has no button";
    case engine::Engine::PressResult::NotPressable:
        return "'" + name + "' is not pressable now";
    case engine::Engine::PressResult::Pressed:
        break;
    }
    return {};
}

} // namespace

CommandOutput RunCommandLine(engine::Engine& engine, std::string_view line, const CommandOptions& options) {
    ParsedLine parsed = ParseScriptLine(line);
    CommandOutput output{.error = std::move(parsed.error)};
    if (!parsed.command) {
        return output;
    }
    const Command& command = *parsed.command;
    switch (command.kind) {
    case Command::Kind::Press:
        output.error =
            PressError(engine.Press(command.argument), command.argument, engine.Current().BuildIndex());
        break;
    case Command::Kind::Key:
        engine.PressKey(command.argument);
        break;
    case Command::Kind::Frames:
    case Command::Kind::Wait:
        if (!options.refuseTime.empty()) {
            output.error = options.refuseTime;
            break;
        }
        for (std::int64_t i = 0; i < command.frames && !engine.QuitRequested(); ++i) {
            engine.RunFrame();
            if (options.afterFrame) {
                options.afterFrame();
            }
        }
        break;
    case Command::Kind::Dump:
        output.lines.push_back(DumpState(engine));
        break;
    }
    return output;
}

} // namespace hangman::runner
