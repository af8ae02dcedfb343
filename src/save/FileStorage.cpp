// SPDX-License-Identifier: MIT
#include "save/FileStorage.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangman::save {

namespace {

// A state is a few kilobytes; anything far larger is not one, and is not read into memory.
constexpr off_t kMaxFileSize = 1 << 20;

std::string Reason(int error) { return std::strerror(error); }

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder and the ones above it, as mkdir -p makes them.
int MakeFolders(const std::string& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    const std::string parent = Folder(folder);
    if (parent != folder) {
        if (const int error = MakeFolders(parent); error != 0) {
            return error;
        }
    }
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

Storage::Contents FileStorage::Read() {
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? Contents{} : Contents{Contents::Result::Failed, {}, Reason(errno)};
    }
    Contents contents{Contents::Result::Found, {}, {}};
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        contents = {Contents::Result::Failed, {}, Reason(errno)};
    } else if (S_ISDIR(info.st_mode)) {
        contents = {Contents::Result::Failed, {}, "it is a folder"};
    } else if (info.st_size > kMaxFileSize) {
        contents = {Contents::Result::Failed, {}, "it is larger than 1 MiB"};
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                contents = {Contents::Result::Failed, {}, Reason(errno)};
                break;
            }
            if (got == 0) {
                break;
            }
            contents.text.append(buffer, static_cast<std::size_t>(got));
            if (contents.text.size() > static_cast<std::size_t>(kMaxFileSize)) {
                contents = {Contents::Result::Failed, {}, "it is larger than 1 MiB"};
                break;
            }
        }
    }
    close(fd);
    return contents;
}

std::optional<std::string> FileStorage::Write(std::string_view text) {
    const std::string folder = Folder(path_);
    if (const int error = MakeFolders(folder); error != 0) {
        return "cannot make the folder " + folder + ": " + Reason(error);
    }
    std::string temporary = path_ + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return Reason(errno);
    }
    int error = WriteAll(fd, text);
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), path_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return Reason(error);
    }
    // The rename itself lasts only once the folder is synced.
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return std::nullopt;
}

Storage::Aside FileStorage::SetAside() {
    for (int n = 0; n < 100; ++n) {
        const std::string aside = path_ + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
        struct stat info {};
        if (lstat(aside.c_str(), &info) == 0) {
            continue;
        }
        if (rename(path_.c_str(), aside.c_str()) != 0) {
            return {false, Reason(errno)};
        }
        return {true, aside};
    }
    return {false, "too many files set aside already"};
}

std::optional<std::string> DefaultStatePath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/hangman/state.json";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return std::nullopt;
    }
    return std::string(home) + "/.local/state/hangman/state.json";
}

} // namespace hangman::save
