// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Coroutine.hpp"

#include <exception>
#include <optional>
#include <utility>

namespace hangman::platform {

// A timed routine: a coroutine that the scene host steps. Its body runs up to each
// `co_await WaitSeconds{s}`, and the host resumes it once s seconds have passed on its clock.
// Destroying the Routine destroys the coroutine frame, so a routine never outlives its owner.
class Routine {
public:
    struct promise_type {
        double requestedWait = 0.0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Runs the routine to its next wait. Returns the seconds it asks to wait, or nothing once it has ended.
    std::optional<double> Step() {
        if (!handle_ || handle_.done()) {
            return std::nullopt;
        }
        handle_.resume();
        if (handle_.promise().error) {
            std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
        }
        if (handle_.done()) {
            return std::nullopt;
        }
        return handle_.promise().requestedWait;
    }

    bool Done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

struct WaitSeconds {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().requestedWait = seconds; }
    void await_resume() const noexcept {}
};

} // namespace hangman::platform
