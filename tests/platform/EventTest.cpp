// SPDX-License-Identifier: MIT
#include "platform/Event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace hangman::platform {
namespace {

TEST(Event, HandlersRunInOrderWhileTheirSubscriptionLives) {
    Event<int> event;
    std::vector<int> calls;
    Subscription first = event.Connect([&](int v) { calls.push_back(v); });
    std::optional<Subscription> second = event.Connect([&](int v) { calls.push_back(v * 10); });
    event.Raise(1);
    second.reset();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
    Subscription moved = std::move(first);
    event.Raise(3);
    EXPECT_EQ(calls.back(), 3) << "a moved subscription keeps its handler";
}

TEST(Event, AHandlerDisconnectedByAnEarlierOneDoesNotRun) {
    Event<> event;
    int laterCalls = 0;
    Subscription later;
    Subscription first = event.Connect([&] { later.Reset(); });
    later = event.Connect([&] { ++laterCalls; });
    event.Raise();
    EXPECT_EQ(laterCalls, 0);
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    Subscription subscription;
    std::weak_ptr<int> handlerState;
    {
        Event<> event;
        auto state = std::make_shared<int>(0);
        handlerState = state;
        subscription = event.Connect([state] { ++*state; });
    }
    EXPECT_TRUE(handlerState.expired()) << "the handler went with its event";
    subscription.Reset(); // nothing left to disconnect from
    EXPECT_TRUE(handlerState.expired());
}

TEST(HandlerList, VisitsTheConnectedHandlersInOrderForTheirResults) {
    HandlerList<int()> list;
    Subscription one = list.Connect([] { return 1; });
    std::optional<Subscription> two = list.Connect([] { return 2; });
    Subscription three = list.Connect([] { return 3; });
    two.reset();
    std::vector<int> results;
    list.ForEach([&results](const auto& handler) { results.push_back(handler()); });
    EXPECT_EQ(results, (std::vector<int>{1, 3}));
}

} // namespace
} // namespace hangman::platform
