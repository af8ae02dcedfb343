// SPDX-License-Identifier: MIT
#include "app/StandardOutput.hpp"

#include "app/Interrupts.hpp"

#include <cerrno>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

namespace hangman::app {

namespace {

#ifndef __EMSCRIPTEN__
constexpr int kWaitSliceMilliseconds = 100;
#endif

// Writes all of it, or sets errno and returns false.
bool WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        if (InterruptSignal() != 0) {
            errno = EINTR;
            return false;
        }
#ifndef __EMSCRIPTEN__
        pollfd ready{STDOUT_FILENO, POLLOUT, 0};
        const int polled = poll(&ready, 1, kWaitSliceMilliseconds);
        if (polled == 0 || (polled < 0 && errno == EINTR)) {
            continue;
        }
        // A closed reader or a bad descriptor: the write says which.
#endif
        const std::size_t piece = size < PIPE_BUF ? size : PIPE_BUF;
        const ssize_t written = write(STDOUT_FILENO, data, piece);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool StandardOutput::Drain() {
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

StandardOutput::int_type StandardOutput::overflow(int_type byte) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(byte);
        pbump(1);
    }
    return traits_type::not_eof(byte);
}

int StandardOutput::sync() { return Drain() ? 0 : -1; }

bool ReserveClosedStandardInput() {
#ifndef __EMSCRIPTEN__
    if (fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF) {
        // The lowest free descriptor, which is 0.
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0 && null != STDIN_FILENO) {
            close(null);
        }
        return true;
    }
#endif
    return false;
}

} // namespace hangman::app
