#include "app/Interrupts.hpp"

#include <csignal>

#include <signal.h>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void HangmanOnInterrupt(int signal) { caughtSignal = signal; }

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
    Catch(SIGINT);
    Catch(SIGTERM);
    signal(SIGPIPE, SIG_IGN);
}

int InterruptSignal() { return caughtSignal; }

int InterruptStatus() {
    const int signal = caughtSignal;
    return signal == 0 ? 0 : 128 + signal;
}

} // namespace hangman::app
