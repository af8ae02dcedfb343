// SPDX-License-Identifier: MIT
#include "runner/Command.hpp"

#include "runner/Printable.hpp"
#include "runner/StateDump.hpp"

namespace hangman::runner {

namespace {

std::string PressError(engine::Engine::PressResult result, const std::string& name, int scene) {
    switch (result) {
    case engine::Engine::PressResult::NoObject:
        return "no object named '" + Printable(name) + "' in scene " + std::to_string(scene);
    case engine::Engine::PressResult::NoButton:
        return "'" + Printable(name) + "' has no button";
    case engine::Engine::PressResult::NotPressable:
        return "'" + Printable(name) + "' is not pressable now";
    case engine::Engine::PressResult::Pressed:
        break;
    }
    return {};
}

} // namespace

CommandOutput RunInstantCommand(engine::Engine& engine, const Command& command) {
    CommandOutput output;
    switch (command.kind) {
    case Command::Kind::Press:
        output.error =
            PressError(engine.Press(command.argument), command.argument, engine.Current().BuildIndex());
        break;
    case Command::Kind::Key:
        engine.PressKey(command.key);
        break;
    case Command::Kind::Dump:
        output.lines.push_back(DumpState(engine));
        break;
    case Command::Kind::Frames:
    case Command::Kind::Wait:
    case Command::Kind::Together:
        break;
    }
    return output;
}

std::string QueueTogether(engine::Engine& engine, const Command& command) {
    for (const Command& input : command.inputs) {
        if (input.kind != Command::Kind::Press) {
            continue;
        }
        const engine::Engine::PressResult found = engine.CheckPress(input.argument);
        if (found == engine::Engine::PressResult::NoObject ||
            found == engine::Engine::PressResult::NoButton) {
            return PressError(found, input.argument, engine.Current().BuildIndex());
        }
    }
    for (const Command& input : command.inputs) {
        if (input.kind == Command::Kind::Press) {
            engine.QueuePress(input.argument);
        } else {
            engine.QueueKey(input.key);
        }
    }
    return {};
}

CommandOutput RunCommandLine(engine::Engine& engine, std::string_view line, const CommandOptions& options) {
    ParsedLine parsed = ParseScriptLine(line);
    if (!parsed.command) {
        return {.error = std::move(parsed.error)};
    }
    const Command& command = *parsed.command;
    std::int64_t frames = command.frames;
    if (command.kind == Command::Kind::Together) {
        if (std::string error = QueueTogether(engine, command);
            !error.empty() || !options.refuseTime.empty()) {
            return {.error = std::move(error)};
        }
        frames = 1;
    } else if (command.kind != Command::Kind::Frames && command.kind != Command::Kind::Wait) {
        return RunInstantCommand(engine, command);
    } else if (!options.refuseTime.empty()) {
        return {.error = options.refuseTime};
    }
    for (std::int64_t i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.RunFrame();
        if (options.afterFrame) {
            options.afterFrame();
        }
    }
    return {};
}

} // namespace hangman::runner
