// SPDX-License-Identifier: MIT
#include "frontend/DescriptorWatch.hpp"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>

namespace hangman::frontend {

DescriptorWatch::DescriptorWatch(int descriptor, std::function<void()> readable)
    : descriptor_(descriptor), readable_(std::move(readable)) {
    std::array<int, 2> stop{-1, -1};
    if (descriptor_ < 0 || pipe2(stop.data(), O_CLOEXEC) != 0) {
        return;
    }
    stopRead_ = stop[0];
    stopWrite_ = stop[1];
    thread_ = std::thread([this] { Run(); });
}

DescriptorWatch::~DescriptorWatch() {
    if (thread_.joinable()) {
        const char stop = 0;
        while (write(stopWrite_, &stop, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    for (int end : {stopRead_, stopWrite_}) {
        if (end >= 0) {
            close(end);
        }
    }
}

void DescriptorWatch::Run() {
    std::array<pollfd, 2> watched{{{.fd = stopRead_, .events = POLLIN, .revents = 0},
                                   {.fd = descriptor_, .events = POLLIN, .revents = 0}}};
    for (;;) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[0].revents != 0) {
            return;
        }
        const short events = watched[1].revents;
        if (events == 0) {
            continue;
        }
        std::array<char, 64> came{};
        const ssize_t got = (events & POLLIN) != 0 ? read(descriptor_, came.data(), came.size()) : 0;
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got <= 0) {
            watched[1].fd = -1; // closed or broken: poll passes over it from now on
        }
        readable_();
    }
}

} // namespace hangman::frontend
