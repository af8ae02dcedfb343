#include "frontend/Icon.hpp"

#include "frontend/Painter.hpp"
#include "frontend/Shapes.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangman::frontend {

SDL_Surface* DrawIcon(int size, view::IconShape shape) {
    const view::DrawList drawing = view::IconDrawing(size, shape);
    return DrawOnSurface(size, size, drawing.clear, [&drawing](SDL_Renderer* renderer) {
        Painter painter(renderer, nullptr);
        painter.Execute(drawing);
    });
}

namespace {

constexpr int kWaitSliceMilliseconds = 100;

bool Stopped(const StopRequested& stopped) { return stopped && stopped(); }

// Opens without blocking: a FIFO without a reader is tried again each slice until one comes or the
// wait is given up. The descriptor, or -1 with errno.
int OpenForWriting(const std::string& path, const StopRequested& stopped) {
    for (;;) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat status {};
        if (fd >= 0 || errno != ENXIO || stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
            return fd;
        }
        if (Stopped(stopped)) {
            errno = EINTR;
            return -1;
        }
        poll(nullptr, 0, kWaitSliceMilliseconds);
    }
}

// 0, or the errno of the failure.
int WriteFile(const std::string& path, const unsigned char* data, std::size_t size,
              const StopRequested& stopped) {
    const int fd = OpenForWriting(path, stopped);
    if (fd < 0) {
        return errno;
    }
    int reason = 0;
    while (size > 0 && reason == 0) {
        const ssize_t written = write(fd, data, size);
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EINTR) {
            if (Stopped(stopped)) {
                reason = EINTR;
            } else {
                pollfd ready{fd, POLLOUT, 0};
                poll(&ready, 1, kWaitSliceMilliseconds);
            }
        } else {
            reason = errno;
        }
    }
    if (close(fd) != 0 && reason == 0 && errno != EINTR) {
        reason = errno;
    }
    return reason;
}

} // namespace

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error,
             const StopRequested& stopped) {
    // A PNG is never much larger than its pixels: what deflate cannot compress, it stores.
    const std::size_t capacity =
        static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) +
        static_cast<std::size_t>(surface->h) + 65536;
    std::vector<unsigned char> png(capacity);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(capacity));
    if (memory == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(surface, memory, 0) == 0;
    const Sint64 length = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!encoded || length <= 0) {
        error = SDL_GetError();
        return false;
    }
    const int reason = WriteFile(path, png.data(), static_cast<std::size_t>(length), stopped);
    if (reason != 0) {
        error = std::strerror(reason);
        return false;
    }
    return true;
}

bool SaveIcon(const std::string& path, int size, view::IconShape shape, std::string& error,
              const StopRequested& stopped) {
    SDL_Surface* icon = DrawIcon(size, shape);
    if (icon == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = SavePng(icon, path, error, stopped);
    SDL_FreeSurface(icon);
    return saved;
}

} // namespace hangman::frontend
