// SPDX-License-Identifier: MIT
#include "app/Interrupts.hpp"

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;
// The self-pipe: the handler writes a byte, so that a thread blocked on the read end wakes.
std::array<int, 2> wakePipe{-1, -1};

extern "C" void HangmanOnInterrupt(int signal) {
    caughtSignal = signal;
    if (wakePipe[1] >= 0) {
        const int saved = errno;
        const char caught = 1;
        [[maybe_unused]] const ssize_t written = write(wakePipe[1], &caught, 1);
        errno = saved;
    }
}

void Catch(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = HangmanOnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
}

} // namespace

namespace hangman::app {

void CatchInterrupts() {
    if (wakePipe[0] < 0 && pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe = {-1, -1};
    }
    Catch(SIGINT);
    Catch(SIGTERM);
    signal(SIGPIPE, SIG_IGN);
}

int InterruptSignal() { return caughtSignal; }

int InterruptDescriptor() { return wakePipe[0]; }

int InterruptStatus() {
    const int signal = caughtSignal;
    return signal == 0 ? 0 : 128 + signal;
}

} // namespace hangman::app
