/*
 * Checks that an event reaches its subscribers and drops them in time: a subscription tied to a
 * component ends with that component's node, and callbacks may add or remove subscriptions while
 * the event is being raised.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace zirra {
namespace {

struct Listener : Component {
    int heard = 0;
    void Hear(int n) { heard += n; }
};

struct EventTest : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
};

TEST_F(EventTest, OwnedSubscriptionsEndWithTheirOwner) {
    Event<int> event;
    Node& a = world.activeScene().AddRoot("a");
    Node& b = world.activeScene().AddRoot("b");
    auto& bound = a.Add<Listener>();
    auto& owned = b.Add<Listener>();
    int free = 0;
    event.Subscribe([&](int n) { free += n; });
    event.Subscribe(Bind(bound, &Listener::Hear));
    event.Subscribe(owned, [&owned](int n) { owned.Hear(n); });
    event.Invoke(2);
    EXPECT_EQ(bound.heard + owned.heard + free, 6);

    world.Destroy(a);
    world.Destroy(b);
    // By the end of this frame both nodes must be gone, leaving only the subscription without an
    // owner. It goes from 2 to 5 with the next call.
    world.Frame(1 / 60.0);
    EXPECT_EQ(event.count(), 1u);
    event.Invoke(3);  // would reach freed listeners if they were still held
    EXPECT_EQ(free, 5);
}

TEST_F(EventTest, CallbacksMayChangeTheListWhileItIsRaised) {
    Event<> event;
    std::vector<std::string> log;
    SubscriptionId first = 0;
    first = event.Subscribe([&] {
        log.push_back("first");
        event.Unsubscribe(first);
        event.Subscribe([&] { log.push_back("added"); });
    });
    event.Subscribe([&] { log.push_back("second"); });
    event.Invoke();
    event.Invoke();
    // A callback added during a raise waits for the next one: the first raise gives first and
    // second, the next gives second and added.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second", "added"}));
    event.Clear();
    EXPECT_EQ(event.count(), 0u);
}

}  // namespace
}  // namespace zirra
