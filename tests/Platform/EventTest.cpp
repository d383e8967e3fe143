/*
 * Checks which handlers Event calls, in what order and for how long. Subscribe returns a handle
 * that owns the subscription: resetting, moving or destroying it decides whether Raise still
 * reaches the handler. Several tests change the subscriptions from inside a running handler, where
 * stale handler lists or freed captures would show. Handlers write to locals captured by
 * reference, so the exact sequence of calls can be compared afterwards.
 */
#include "Engine/Platform/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::Event;
using Engine::EventArgs;
using Engine::Subscription;

namespace {

struct NameArgs : EventArgs {
    std::string name;
};

}  // namespace

TEST(Event, HandlersRunInSubscriptionOrderWithSenderAndArgs) {
    Event<NameArgs> event;
    std::vector<std::string> calls;
    // Only the address of this variable matters; Raise must hand it to the handlers unchanged.
    int sender = 0;
    // The handle has to be kept in a variable, since a discarded one would end the subscription
    // before the raise.
    auto a = event.Subscribe([&](void* s, const NameArgs& args) {
        EXPECT_EQ(s, &sender);
        calls.push_back("a:" + args.name);
    });
    auto b = event.Subscribe([&](void*, const NameArgs& args) { calls.push_back("b:" + args.name); });
    NameArgs args;
    args.name = "x";
    event.Raise(&sender, args);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST(Event, ARaiseWorksOnTheHandlersSubscribedWhenItBegan) {
    Event<> event;
    std::vector<std::string> calls;
    std::optional<Subscription> late;
    // Declared before the first handler so that it can be captured, but filled after it, which
    // puts its handler second in the order.
    Subscription second;
    auto first = event.Subscribe([&](void*, const EventArgs&) {
        calls.push_back("first");
        // Subscribed during the raise: called from the next raise on.
        if (!late) late = event.Subscribe([&](void*, const EventArgs&) { calls.push_back("late"); });
        // Unsubscribed during the raise, before its turn: not called any more, not even in this one.
        second.Reset();
    });
    second = event.Subscribe([&](void*, const EventArgs&) { calls.push_back("second"); });

    event.Raise(nullptr, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // This time the late handler has its turn; the test on the optional keeps the first handler
    // from subscribing another one.
    event.Raise(nullptr, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, AHandlerWhoseOwnerAnEarlierHandlerFreedIsNotCalled) {
    // The usual shape of the fault: a handler frees another listener, whose handler captured it.
    struct Listener {
        std::vector<std::string>* calls;
        Subscription subscription;
        void OnRaised() { calls->push_back("listener"); }
    };
    Event<> event;
    std::vector<std::string> calls;
    std::unique_ptr<Listener> listener;
    auto killer = event.Subscribe([&](void*, const EventArgs&) {
        calls.push_back("killer");
        listener.reset();
    });
    listener = std::make_unique<Listener>(Listener{&calls, {}});
    // The raw pointer dangles once the listener is freed. Only the subscription member, destroyed
    // together with the listener, keeps Raise from calling through it.
    listener->subscription = event.Subscribe([raw = listener.get()](void*, const EventArgs&) { raw->OnRaised(); });
    // A handler ending its own subscription finishes its call and is not called again.
    Subscription self;
    self = event.Subscribe([&](void*, const EventArgs&) {
        // Resetting comes first on purpose: the captures used on the next line must survive the
        // end of the subscription until the call returns.
        self.Reset();
        calls.push_back("self");
    });

    event.Raise(nullptr, {});
    event.Raise(nullptr, {});
    // The first raise runs the killer, skips the freed listener and runs self; the second finds
    // only the killer, so one handler is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "self", "killer"}));
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, SubscriptionsEndWithTheirHandleAndOutliveTheEvent) {
    int calls = 0;
    Subscription kept;
    {
        Event<> event;
        {
            auto scoped = event.Subscribe([&](void*, const EventArgs&) { ++calls; });
            EXPECT_EQ(event.HandlerCount(), 1u);
        }
        EXPECT_EQ(event.HandlerCount(), 0u);
        kept = event.Subscribe([&](void*, const EventArgs&) { ++calls; });
        Subscription moved = std::move(kept);
        EXPECT_FALSE(kept.Active());
        EXPECT_TRUE(moved.Active());
        event.Raise(nullptr, {});
        // Moved back out so that the handle outlives the event, which is destroyed at the end of
        // this block.
        kept = std::move(moved);
    }
    EXPECT_EQ(calls, 1);
    kept.Reset();  // the event is gone: ending the subscription is harmless
    EXPECT_FALSE(kept.Active());
}

TEST(Event, AHandlerMayDestroyItsOwnSubscriptionWhileRunning) {
    Event<> event;
    int calls = 0;
    // Held on the heap so that the handler can destroy the subscription object itself, not merely
    // reset it.
    auto holder = std::make_unique<Subscription>();
    *holder = event.Subscribe([&](void*, const EventArgs&) {
        ++calls;
        holder.reset();
    });
    event.Raise(nullptr, {});
    event.Raise(nullptr, {});
    EXPECT_EQ(calls, 1);
}

TEST(Event, ABagEndsEverySubscriptionItHolds) {
    Event<> event;
    int calls = 0;
    Engine::SubscriptionBag bag;
    bag.Add(event.Subscribe([&](void*, const EventArgs&) { ++calls; }));
    bag.Add(event.Subscribe([&](void*, const EventArgs&) { ++calls; }));
    event.Raise(nullptr, {});
    bag.Clear();
    event.Raise(nullptr, {});
    EXPECT_EQ(calls, 2);
}
