#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// A synchronous event. Raise calls the handlers subscribed at that moment, in subscription
// order, over a snapshot: a handler subscribed during the raise is called from the next raise on.
template <typename Args = EventArgs>
class Event {
public:
    using Handler = std::function<void(void* sender, const Args& args)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = state->nextId++;
        state->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state;
        return Subscription([weak, id] {
            if (auto alive = weak.lock()) {
                auto& slots = alive->slots;
                for (auto it = slots.begin(); it != slots.end(); ++it) {
                    if (it->id == id) {
                        slots.erase(it);
                        break;
                    }
                }
            }
        });
    }

    void Raise(void* sender, const Args& args) const {
        const std::vector<Slot> snapshot = state->slots;
        for (const auto& slot : snapshot) (*slot.handler)(sender, args);
    }

    size_t HandlerCount() const { return state->slots.size(); }

private:
    struct Slot {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
