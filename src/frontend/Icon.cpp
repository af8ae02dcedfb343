// SPDX-License-Identifier: MIT
#include "frontend/Icon.hpp"

#include "frontend/Painter.hpp"
#include "frontend/Shapes.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangman::frontend {

// Turns an icon shape into a PNG file in three stages: drawing on a CPU surface, encoding into a
// memory buffer with libpng, and writing that buffer to a descriptor opened without blocking.
// SaveIcon runs all three, while SavePng starts from a surface made elsewhere. Failures travel up
// as an errno or a message and end in the caller's error string. The stop callback is asked only
// while an open or a write has to wait, so a write that never waits runs to its end.
SDL_Surface* DrawIcon(int size, view::IconShape shape) {
    const view::DrawList drawing = view::IconDrawing(size, shape);
    SDL_Surface* icon = DrawOnSurface(size, size, drawing.clear, [&drawing](SDL_Renderer* renderer) {
        Painter painter(renderer, nullptr);
        painter.Execute(drawing);
    });
    // A full-bleed icon is opaque, but blending its strokes over the tile leaves the alpha a shade under
    // full where their edges are, which iOS would show over black.
    if (icon != nullptr && shape == view::IconShape::Maskable && SDL_LockSurface(icon) == 0) {
        for (int y = 0; y < icon->h; ++y) {
            // The pitch counts bytes and may exceed four times the width, so the row is found by
            // byte arithmetic before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(icon->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * icon->pitch);
            for (int x = 0; x < icon->w; ++x) {
                row[x] |= icon->format->Amask;
            }
        }
        SDL_UnlockSurface(icon);
    }
    return icon;
}

namespace {

constexpr int kWaitSliceMilliseconds = 100;

// An empty std::function must be tested first, because calling one throws; without a callback, a
// wait goes on until it succeeds or fails.
bool Stopped(const StopRequested& stopped) { return stopped && stopped(); }

// Opens without blocking: a FIFO without a reader is tried again each slice until one comes or the
// wait is given up. The descriptor, or -1 with errno.
int OpenForWriting(const std::string& path, const StopRequested& stopped) {
    for (;;) {
        // O_NONBLOCK makes a FIFO without a reader fail at once with ENXIO instead of hanging in
        // open, where the stop callback could not be asked.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat status {};
        if (fd >= 0 || errno != ENXIO || stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
            return fd;
        }
        if (Stopped(stopped)) {
            errno = EINTR;
            return -1;
        }
        // With no descriptors, poll is a plain sleep of one slice.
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
            // A write may take only part of the data: if 4096 of 10000 bytes go out, the next turn
            // starts 4096 further on with 5904 left.
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EINTR) {
            if (Stopped(stopped)) {
                reason = EINTR;
            } else {
                // Wakes as soon as the pipe has room, or after one slice so that the stop callback
                // is asked again. The result is ignored because the next write shows what
                // happened.
                pollfd ready{fd, POLLOUT, 0};
                poll(&ready, 1, kWaitSliceMilliseconds);
            }
        } else {
            reason = errno;
        }
    }
    // Closing can report a write error that was delayed until then. An earlier failure keeps its
    // own reason.
    if (close(fd) != 0 && reason == 0 && errno != EINTR) {
        reason = errno;
    }
    return reason;
}

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

// A function is needed although memory has nothing to flush: given null, libpng would use its
// default, which takes the io pointer for a FILE.
void NoFlush(png_structp /*png*/) {}

// libpng requires that its error handler never return. The message is stored in EncodePng's error
// string, then the jump lands at the setjmp there.
[[noreturn]] void Failed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void NoWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// The surface as an 8-bit RGBA PNG, encoded in memory with libpng.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // Built before setjmp, so a jump out of libpng cannot skip the vector's destructor.
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgba->h));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = static_cast<png_bytep>(rgba->pixels) + y * static_cast<std::size_t>(rgba->pitch);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, &Failed, &NoWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool encoded = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) { // NOLINT(cert-err52-cpp): libpng reports so
        png_set_write_fn(png, &out, &AppendToBuffer, &NoFlush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        // Reached only after the last encoding call that could jump, so an error on the way leaves
        // it false.
        encoded = true;
    } else if (error.empty()) {
        error = "cannot encode a PNG";
    }
    // Both outcomes arrive here, including a failed creation of either struct, which is why each
    // pointer is checked.
    png_destroy_write_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr);
    SDL_FreeSurface(rgba);
    return encoded;
}

} // namespace

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error,
             const StopRequested& stopped) {
    // Encoding comes before the file is opened, so a picture that cannot be encoded does not
    // truncate an existing file.
    std::vector<unsigned char> png;
    if (!EncodePng(surface, png, error)) {
        return false;
    }
    const int reason = WriteFile(path, png.data(), png.size(), stopped);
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
