#include "runner/ScriptRunner.hpp"

#include "runner/Script.hpp"
#include "runner/StateDump.hpp"

#include <istream>
#include <ostream>
#include <string>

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

void RunFrames(engine::Engine& engine, std::int64_t frames, const std::function<void()>& afterFrame) {
    for (std::int64_t i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.RunFrame();
        if (afterFrame) {
            afterFrame();
        }
    }
}

} // namespace

int RunScript(std::istream& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const std::function<void()>& afterFrame) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        ParsedLine parsed = ParseScriptLine(line);
        std::string error = std::move(parsed.error);
        if (parsed.command) {
            const Command& command = *parsed.command;
            switch (command.kind) {
            case Command::Kind::Press: {
                const int scene = engine.Current().BuildIndex();
                error = PressError(engine.Press(command.argument), command.argument, scene);
                break;
            }
            case Command::Kind::Key:
                engine.PressKey(command.argument);
                break;
            case Command::Kind::Frames:
            case Command::Kind::Wait:
                RunFrames(engine, command.frames, afterFrame);
                break;
            case Command::Kind::Dump:
                out << DumpState(engine) << std::endl;
                break;
            }
        }
        if (!error.empty()) {
            out.flush();
            err << "hangman: script line " << lineNumber << ": " << error << std::endl;
            return kScriptErrorStatus;
        }
        if (engine.QuitRequested()) {
            break;
        }
    }
    return 0;
}

} // namespace hangman::runner
