#include "platform/Event.hpp"

#include <gtest/gtest.h>

#include <optional>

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
    {
        Event<> event;
        subscription = event.Connect([] {});
    }
    subscription.Reset(); // nothing left to disconnect from, and no crash
}

} // namespace
} // namespace hangman::platform
