#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// The common empty event data; every event data type derives from it.
struct EventArgs {
    virtual ~EventArgs() = default;
};

// Ends a subscription when destroyed (or on Reset). Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe = std::exchange(other.unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe) std::exchange(unsubscribe, nullptr)();
    }
    bool Active() const { return static_cast<bool>(unsubscribe); }

private:
    std::function<void()> unsubscribe;
};

// Keeps several subscriptions of one owner together.
class SubscriptionBag {
public:
    void Add(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    void Clear() { subscriptions.clear(); }

private:
    std::vector<Subscription> subscriptions;
};

namespace detail {

// The handler slots of an event, shared by the event and the subscriptions it gave out. Each
// slot carries a flag that its subscription clears on ending, so a raise working over a
// snapshot skips a handler unsubscribed earlier in the same raise. `Lock` guards the slot list
// (a no-op for the single-threaded events).
struct NoLock {
    void lock() {}
    void unlock() {}
};

template <typename Handler, typename Lock = NoLock>
class HandlerSlots {
public:
    // Adds a slot; the subscription clears its flag and drops it.
    [[nodiscard]] Subscription Add(Handler handler) {
        std::lock_guard guard(state->lock);
        auto slot = std::make_shared<Slot>(std::move(handler));
        state->slots.push_back(slot);
        std::weak_ptr<State> weakState = state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto ended = weakSlot.lock();
            if (ended) ended->subscribed = false;
            auto alive = weakState.lock();
            if (!alive || !ended) return;
            std::lock_guard innerGuard(alive->lock);
            auto& slots = alive->slots;
            slots.erase(std::remove(slots.begin(), slots.end(), ended), slots.end());
        });
    }

    // Calls the handlers subscribed when the call began, in subscription order, each only while
    // its subscription still holds.
    template <typename... Args>
    void CallAll(Args&&... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard guard(state->lock);
            snapshot = state->slots;
        }
        for (const auto& slot : snapshot) {
            if (slot->subscribed) slot->handler(args...);
        }
    }

    size_t Count() const {
        std::lock_guard guard(state->lock);
        return state->slots.size();
    }
    Lock& GetLock() const { return state->lock; }

private:
    struct Slot {
        explicit Slot(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
        std::atomic<bool> subscribed{true};
    };
    struct State {
        mutable Lock lock;
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace detail

// A synchronous event. Raise calls the handlers subscribed at that moment, in subscription
// order, over a snapshot: a handler subscribed during the raise is called from the next raise
// on, and one unsubscribed during the raise is not called after that.
template <typename Args = EventArgs>
class Event {
public:
    using Handler = std::function<void(void* sender, const Args& args)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return slots.Add(std::move(handler)); }
    void Raise(void* sender, const Args& args) const { slots.CallAll(sender, args); }
    size_t HandlerCount() const { return slots.Count(); }

private:
    detail::HandlerSlots<Handler> slots;
};

}  // namespace Engine
