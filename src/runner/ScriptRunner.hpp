#pragma once

#include "engine/Engine.hpp"

#include <functional>
#include <iosfwd>

namespace hangman::runner {

inline constexpr int kScriptErrorStatus = 2;

// Runs the script's commands as they arrive, one a line, writing dumps to out (flushed at once).
// A bad line is reported on err as "hangman: script line N: ..." and ends the run with status 2.
// afterFrame, where given, runs after every frame (a window draws there).
int RunScript(std::istream& script, engine::Engine& engine, std::ostream& out, std::ostream& err,
              const std::function<void()>& afterFrame = {});

} // namespace hangman::runner
