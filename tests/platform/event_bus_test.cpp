// The game events: heard synchronously in subscription order, by type, for as long as the
// subscriber keeps its handle, and safe against handlers that subscribe or leave mid-delivery.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/event_bus.h"

namespace catcorp {
namespace {

struct Paid {
    int amount = 0;
};
struct Closed {};

TEST(EventBus, SubscribersHearTheirTypeInSubscriptionOrder) {
    EventBus bus;
    std::vector<std::string> heard;
    Subscriptions subs;
    subs.push_back(bus.subscribe<Paid>(
        [&](const Paid& p) { heard.push_back("a" + std::to_string(p.amount)); }));
    subs.push_back(bus.subscribe<Closed>([&](const Closed&) { heard.push_back("closed"); }));
    subs.push_back(bus.subscribe<Paid>(
        [&](const Paid& p) { heard.push_back("b" + std::to_string(p.amount)); }));
    bus.emit(Paid{3});
    bus.emit(Closed{});
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3", "closed"}));
    EXPECT_EQ(bus.subscribers<Paid>(), 2u);
}

TEST(EventBus, ASubscriptionEndsWithItsHandleEvenAfterTheBus) {
    int heard = 0;
    auto bus = std::make_unique<EventBus>();
    EventBus::Subscription kept = bus->subscribe<Paid>([&](const Paid&) { ++heard; });
    {
        EventBus::Subscription gone = bus->subscribe<Paid>([&](const Paid&) { heard += 100; });
    }
    bus->emit(Paid{});
    EXPECT_EQ(heard, 1);
    EventBus::Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.active());
    bus->emit(Paid{});
    EXPECT_EQ(heard, 2);
    bus.reset();
    EXPECT_FALSE(moved.active());
    moved.reset();  // the bus is gone: nothing to leave, nothing breaks
}

TEST(EventBus, HandlersMaySubscribeAndLeaveWhileAnEventIsDelivered) {
    EventBus bus;
    std::vector<std::string> heard;
    EventBus::Subscription second;
    EventBus::Subscription late;
    EventBus::Subscription first = bus.subscribe<Paid>([&](const Paid&) {
        heard.push_back("first");
        // The one after it leaves: it hears nothing more, not even this event.
        second.reset();
        // A newcomer hears the next event, not this one.
        if (!late.active()) {
            late = bus.subscribe<Paid>([&](const Paid&) { heard.push_back("late"); });
        }
    });
    second = bus.subscribe<Paid>([&](const Paid&) { heard.push_back("second"); });
    bus.emit(Paid{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    bus.emit(Paid{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "late"}));
    EXPECT_EQ(bus.subscribers<Paid>(), 2u);
}

}  // namespace
}  // namespace catcorp
