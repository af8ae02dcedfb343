// SPDX-License-Identifier: MIT
#include "save/FileStorage.hpp"

#include "save/Messages.hpp"
#include "save/State.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace hangman::save {

namespace {

// How many symbolic links are followed before the path counts as a loop, as the system counts them.
constexpr int kMostLinks = 40;
// A temporary file of a write is the file's name, this, and six letters and digits of mkstemp's.
constexpr std::string_view kSaving = ".saving-";
constexpr std::size_t kTemporaryLetters = 6;
// Another copy of the game holds the lock only while it writes (a few milliseconds). Whatever holds
// it longer is not one: the write goes ahead without it rather than keep the game waiting.
constexpr std::chrono::milliseconds kLockWait{5000};
constexpr std::chrono::milliseconds kLockPoll{5};

std::string Reason(int error) { return std::strerror(error); }

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

// Why what is there is not a file the game may read or replace; empty for a regular file.
std::string NotAFile(mode_t mode) {
    std::string_view why;
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        why = messages::kFolder;
    } else if (S_ISCHR(mode)) {
        why = messages::kCharacterDevice;
    } else if (S_ISBLK(mode)) {
        why = messages::kBlockDevice;
    } else if (S_ISFIFO(mode)) {
        why = messages::kFifo;
    } else if (S_ISSOCK(mode)) {
        why = messages::kSocket;
    } else {
        why = messages::kNotAFile;
    }
    return std::string(why);
}

// What a path names once its symbolic links are followed: where the file is (or is to be), what is
// there, or why that cannot be known.
struct Target {
    std::string path;
    int error = 0;
    bool exists = false;
    struct stat info {};
};

Target Resolve(const std::string& path) {
    Target target{path};
    for (int hops = 0; hops < kMostLinks; ++hops) {
        if (lstat(target.path.c_str(), &target.info) != 0) {
            target.error = errno == ENOENT ? 0 : errno;
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        std::array<char, PATH_MAX> link{};
        const ssize_t length = readlink(target.path.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) == link.size()) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        const std::string to(link.data(), static_cast<std::size_t>(length));
        target.path = to.front() == '/' ? to : Folder(target.path) + "/" + to;
    }
    target.error = ELOOP;
    return target;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTemporaryLetters || !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// Removes the temporary files of writes that were killed before their rename: regular files only.
void RemoveLeftovers(const std::string& file) {
    DIR* folder = opendir(Folder(file).c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string prefix = BaseName(file) + std::string(kSaving);
    while (const dirent* entry = readdir(folder)) {
        struct stat info {};
        if (IsTemporaryName(entry->d_name, prefix) &&
            fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

// The lock beside the file, held until the descriptor is closed; -1 when it cannot be had.
int Lock(const std::string& file) {
    MakeFolders(Folder(file));
    const int fd =
        open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until) {
            close(fd);
            return -1;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return fd;
}

} // namespace

Storage::Contents FileStorage::Read() {
    const Target target = Resolve(path_);
    if (target.error != 0) {
        return {Contents::Result::Failed, {}, Reason(target.error)};
    }
    if (!target.exists) {
        return {};
    }
    if (std::string why = NotAFile(target.info.st_mode); !why.empty()) {
        return {Contents::Result::Failed, {}, std::move(why)};
    }
    // Not waiting on what may have taken the file's place since, nor following a link put there.
    const int fd = open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? Contents{} : Contents{Contents::Result::Failed, {}, Reason(errno)};
    }
    Contents contents{Contents::Result::Found, {}, {}};
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        contents = {Contents::Result::Failed, {}, Reason(errno)};
    } else if (std::string why = NotAFile(info.st_mode); !why.empty()) {
        contents = {Contents::Result::Failed, {}, std::move(why)};
    } else if (info.st_size > static_cast<off_t>(kMaxDocumentBytes)) {
        contents = {Contents::Result::Oversized, {}, std::string(messages::kTooLarge)};
    } else {
        std::array<char, 4096> buffer{};
        for (;;) {
            const ssize_t got = read(fd, buffer.data(), buffer.size());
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
            contents.text.append(buffer.data(), static_cast<std::size_t>(got));
            if (contents.text.size() > kMaxDocumentBytes) {
                contents = {Contents::Result::Oversized, {}, std::string(messages::kTooLarge)};
                break;
            }
        }
    }
    close(fd);
    return contents;
}

std::optional<std::string> FileStorage::Write(std::string_view text) {
    const Target target = Resolve(path_);
    if (target.error != 0) {
        return Reason(target.error);
    }
    if (target.exists) {
        if (std::string why = NotAFile(target.info.st_mode); !why.empty()) {
            return why;
        }
    }
    const std::string folder = Folder(target.path);
    if (const int error = MakeFolders(folder); error != 0) {
        return messages::CannotMakeFolder(folder, Reason(error));
    }
    std::string temporary = target.path + std::string(kSaving) + std::string(kTemporaryLetters, 'X');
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
    if (error == 0 && rename(temporary.c_str(), target.path.c_str()) != 0) {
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
    const Target target = Resolve(path_);
    if (target.error != 0) {
        return {false, Reason(target.error)};
    }
    if (!target.exists) {
        return {false, Reason(ENOENT)};
    }
    if (std::string why = NotAFile(target.info.st_mode); !why.empty()) {
        return {false, std::move(why)};
    }
    for (int n = 0; n < 100; ++n) {
        const std::string aside = target.path + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
        struct stat info {};
        if (lstat(aside.c_str(), &info) == 0) {
            continue;
        }
        if (rename(target.path.c_str(), aside.c_str()) != 0) {
            return {false, Reason(errno)};
        }
        return {true, aside};
    }
    return {false, std::string(messages::kTooManyAside)};
}

void FileStorage::Exclusively(std::function<void()> work) {
    const Target target = Resolve(path_);
    const int lock = target.error == 0 ? Lock(target.path) : -1;
    // With the lock, no write of any copy of the game is under way: what a write left is a leftover.
    if (lock >= 0 && !tidied_) {
        tidied_ = true;
        RemoveLeftovers(target.path);
    }
    work();
    if (lock >= 0) {
        close(lock);
    }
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
