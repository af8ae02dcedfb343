// SPDX-License-Identifier: MIT
#include "app/ScriptFile.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace hangman::app {

ScriptFile::~ScriptFile() {
    if (owned_) {
        close(fd_);
    }
}

int ScriptFile::Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    if (owned_) {
        close(fd_);
    }
    fd_ = fd;
    owned_ = true;
    return 0;
}

ScriptFile::Chunk ScriptFile::Read(char* buffer, std::size_t size) {
#ifndef __EMSCRIPTEN__
    // Node's file system cannot wait on a descriptor; there, a read simply blocks (and no signal comes
    // in between that the run would have to see).
    pollfd ready{fd_, POLLIN, 0};
    const int polled = poll(&ready, 1, kWaitSliceMilliseconds);
    if (polled == 0 || (polled < 0 && errno == EINTR)) {
        return {Status::Interrupted};
    }
#endif
    const ssize_t count = read(fd_, buffer, size);
    if (count > 0) {
        return {Status::Data, static_cast<std::size_t>(count)};
    }
    if (count == 0) {
        return {Status::End};
    }
    if (errno == EINTR) {
        return {Status::Interrupted};
    }
    return {Status::Failed, 0, std::strerror(errno)};
}

} // namespace hangman::app
