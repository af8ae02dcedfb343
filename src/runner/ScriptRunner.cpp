// SPDX-License-Identifier: MIT
#include "runner/ScriptRunner.hpp"

#include "runner/Command.hpp"
#include "runner/LineReader.hpp"
#include "runner/Printable.hpp"
#include "runner/Script.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace hangman::runner {

namespace {

class Runner {
public:
    Runner(engine::Engine& engine, std::ostream& out, std::ostream& err, const ScriptHooks& hooks)
        : engine_(engine), out_(out), err_(err), hooks_(hooks) {}

    int Run(ScriptSource& source) {
        LineReader reader(source);
        std::string line;
        std::uint64_t lineNumber = 0;
        if (out_.fail()) {
            return WriteFailed(0); // before the script began; why is long gone
        }
        for (;;) {
            if (const int status = StopStatus(); status != 0) {
                return status;
            }
            switch (reader.Next(line)) {
            case LineReader::Status::Interrupted:
                if (hooks_.whileWaiting) {
                    hooks_.whileWaiting();
                }
                continue;
            case LineReader::Status::End:
                return 0;
            case LineReader::Status::Failed:
                out_.flush();
                err_ << "hangman: cannot read script '" << Printable(hooks_.name) << "': " << reader.Error()
                     << std::endl;
                return kScriptErrorStatus;
            case LineReader::Status::TooLong:
                return LineFailed(lineNumber + 1,
                                  "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
            case LineReader::Status::Line:
                break;
            }
            // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first command.
            if (lineNumber == 0 && line.starts_with("\xEF\xBB\xBF")) {
                line.erase(0, 3);
            }
            ++lineNumber;
            errno = 0;
            ParsedLine parsed = ParseScriptLine(line);
            std::string error = std::move(parsed.error);
            if (parsed.command) {
                if (const int status = Execute(*parsed.command, error); status != 0) {
                    return status;
                }
            }
            if (out_.fail()) {
                return WriteFailed(errno);
            }
            if (!error.empty()) {
                return LineFailed(lineNumber, error);
            }
            if (engine_.QuitRequested()) {
                return 0;
            }
        }
    }

private:
    int Execute(const Command& command, std::string& error) {
        if (command.kind == Command::Kind::Frames || command.kind == Command::Kind::Wait) {
            return Frames(command.frames);
        }
        if (command.kind == Command::Kind::Together) {
            error = QueueTogether(engine_, command);
            return error.empty() ? Frames(1) : 0;
        }
        CommandOutput output = RunInstantCommand(engine_, command);
        for (const std::string& printed : output.lines) {
            out_ << printed << std::endl;
        }
        error = std::move(output.error);
        return 0;
    }

    int Frames(std::int64_t frames) {
        for (std::int64_t i = 0; i < frames && !engine_.QuitRequested(); ++i) {
            errno = 0;
            engine_.RunFrame();
            if (out_.fail()) {
                return WriteFailed(errno); // a log line of the frame could not be written
            }
            if (hooks_.afterFrame) {
                hooks_.afterFrame();
            }
            if (const int status = StopStatus(); status != 0) {
                return status;
            }
        }
        return 0;
    }

    int StopStatus() const { return hooks_.stopStatus ? hooks_.stopStatus() : 0; }

    int LineFailed(std::uint64_t lineNumber, const std::string& error) {
        out_.flush();
        err_ << "hangman: script line " << lineNumber << ": " << error << std::endl;
        return kScriptErrorStatus;
    }

    // Given errno right after the failed write, while it still says why. A write that a stop request
    // cut short ends the run as that request does.
    int WriteFailed(int reason) {
        if (const int status = StopStatus(); reason == EINTR && status != 0) {
            return status;
        }
        err_ << "hangman: cannot write the output";
        if (reason != 0) {
            err_ << ": " << std::strerror(reason);
        }
        err_ << std::endl;
        return kWriteErrorStatus;
    }

    engine::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    const ScriptHooks& hooks_;
};

} // namespace

int RunScript(ScriptSource& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks) {
    return Runner(engine, out, err, hooks).Run(script);
}

int RunScript(std::istream& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks) {
    StreamSource source(script);
    return RunScript(source, engine, out, err, hooks);
}

} // namespace hangman::runner
