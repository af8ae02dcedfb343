#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hangman::platform {

// A connection to an event. Dropping it (or its owner) disconnects the handler, so a handler never
// runs after whatever it points at is gone. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Subscription(Subscription&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (disconnect_) {
            std::exchange(disconnect_, {})();
        }
    }

private:
    std::function<void()> disconnect_;
};

// Handlers called in the order they were connected. Connecting, disconnecting and raising all happen
// on the main thread.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Handler handler) {
        const std::uint64_t id = state_->nextId++;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> state = state_;
        return Subscription([state, id] {
            if (auto alive = state.lock()) {
                std::erase_if(alive->handlers, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void Raise(Args... args) const {
        // A handler may connect or disconnect others while it runs: call a copy of the list, and
        // skip any entry that was disconnected meanwhile.
        const std::vector<Entry> handlers = state_->handlers;
        for (const Entry& entry : handlers) {
            if (IsConnected(entry.id)) {
                (*entry.handler)(args...);
            }
        }
    }

    std::size_t HandlerCount() const { return state_->handlers.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 0;
    };

    bool IsConnected(std::uint64_t id) const {
        for (const Entry& entry : state_->handlers) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace hangman::platform
