// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hangman::platform {

// A connection to an event or a hook list. Dropping it (or its owner) disconnects the handler, so a
// handler never runs after whatever it points at is gone. Move-only.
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

template <class Signature>
class HandlerList;

// Handlers kept in the order they were connected, each for as long as its Subscription lives. The
// list may go before its subscriptions do. Connecting, disconnecting and calling happen on one thread.
template <class Result, class... Args>
class HandlerList<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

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

    // Calls visit with every connected handler in order. A handler may connect or disconnect others
    // while it runs: the walk goes over a copy of the list and skips any entry disconnected meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const std::vector<Entry> handlers = state_->handlers;
        for (const Entry& entry : handlers) {
            if (IsConnected(entry.id)) {
                visit(*entry.handler);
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

// An event: handlers called in the order they were connected.
template <class... Args>
class Event : public HandlerList<void(Args...)> {
public:
    void Raise(Args... args) const {
        this->ForEach([&](const auto& handler) { handler(args...); });
    }
};

} // namespace hangman::platform
