// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "runner/ScriptSource.hpp"

#include <functional>
#include <iosfwd>
#include <string>

namespace hangman::runner {

inline constexpr int kScriptErrorStatus = 2;
inline constexpr int kWriteErrorStatus = 1;

struct ScriptHooks {
    // The script as a read error names it.
    std::string name = "-";
    // Runs after every frame (a window draws there).
    std::function<void()> afterFrame{};
    // Runs whenever a read stops waiting without a line, before the stop check (a window handles its
    // events there, its close button among them).
    std::function<void()> whileWaiting{};
    // Asked before every command, after every frame and whenever a read is interrupted: a status other
    // than 0 ends the run at once with that status (the program was asked to stop).
    std::function<int()> stopStatus{};
};

// Runs the script's commands as they arrive, one a line, writing dumps to out (flushed at once).
// A bad line is reported on err as "hangman: script line N: ..." and ends the run with status 2, as
// does a script that cannot be read; the first failed write to out ends it with status 1.
int RunScript(ScriptSource& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks = {});
int RunScript(std::istream& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks = {});

} // namespace hangman::runner
