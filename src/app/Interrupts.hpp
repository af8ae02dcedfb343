// SPDX-License-Identifier: MIT
#pragma once

namespace hangman::app {

// Catches SIGINT and SIGTERM, so that a run stops at its next check instead of dying mid-write. The
// handlers do not restart system calls: a read blocked on a pipe returns and the run sees the
// request. A signal the program was started with ignored stays ignored. SIGPIPE is ignored: a write
// to a closed pipe fails and is reported as a failed write.
void CatchInterrupts();

// Readable once a signal has come: a thread may wait on it in place of asking InterruptSignal over
// and over. -1 when no pipe could be made.
int InterruptDescriptor();

// The signal that asked the program to stop, or 0.
int InterruptSignal();

// The exit status for a run stopped by a signal: 128 + its number, or 0 when none came.
int InterruptStatus();

} // namespace hangman::app
