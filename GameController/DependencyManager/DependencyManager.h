#pragma once

#include "GameController/DependencyManager/DependencyId.h"

#include "Engine/Platform/Event.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace Game {

class DependencyManager;

// The handler list of a "completed" latch. Subscribing counts as listening and checks the
// latch at once, under its re-entrant lock, so a handler may run (and subscribe further
// handlers) before Subscribe returns. Handlers get the group or barrier as sender.
class CompletedEvent {
public:
    using Handler = std::function<void(void* sender, const Engine::EventArgs& args)>;

    CompletedEvent(const CompletedEvent&) = delete;
    CompletedEvent& operator=(const CompletedEvent&) = delete;

    [[nodiscard]] Engine::Subscription Subscribe(Handler handler);
    bool HasSubscribed() const { return hasSubscribed; }
    size_t HandlerCount() const { return slots.Count(); }

private:
    friend class DependencyManager;

    explicit CompletedEvent(std::function<void()> check) : check(std::move(check)) {}
    // Calls the handlers subscribed at this moment, in subscription order; one whose
    // subscription ended meanwhile (even by an earlier handler of this call) is skipped.
    void Fire(void* sender) const;

    std::function<void()> check;
    Engine::detail::HandlerSlots<Handler, std::recursive_mutex> slots;
    bool hasSubscribed = false;
};

// A named start-up group owned by a master object: given the set of required parts and told by
// each part when it is ready, it fires Completed exactly once, when the set is given, someone
// listens, and every required part has reported, whatever the order of these three.
class DependencyManager {
public:
    DependencyManager(DependencyId masterObject, std::string name);
    DependencyManager(const DependencyManager&) = delete;
    DependencyManager& operator=(const DependencyManager&) = delete;

    // Adds the parts to the required set (a part given twice counts once), then checks.
    void Initialize(const std::vector<DependencyId>& required);
    void Initialize(std::initializer_list<DependencyId> required);
    void Initialize(DependencyId required);
    // Records the part as ready, then checks. A part that is not required counts if it is
    // required later.
    void CompleteDependency(DependencyId part);

    CompletedEvent Completed;

    DependencyId MasterObject() const { return masterObject; }
    const std::string& Name() const { return name; }
    const std::unordered_set<DependencyId>& Required() const { return required; }
    const std::unordered_set<DependencyId>& Achieved() const { return achieved; }
    bool Initialized() const { return initialized; }
    bool HasCompleted() const { return hasCompleted; }
    bool HasSubscribed() const { return Completed.HasSubscribed(); }

    // Waits for several groups: fires its own Completed once, when every group has fired and
    // someone listens to the barrier. Building it subscribes to each group, which counts as
    // listening there, so a group that is ready fires at once.
    class Barrier {
    public:
        explicit Barrier(const std::vector<std::shared_ptr<DependencyManager>>& managers);
        Barrier(std::initializer_list<std::shared_ptr<DependencyManager>> managers);
        Barrier(const Barrier&) = delete;
        Barrier& operator=(const Barrier&) = delete;

        CompletedEvent Completed;

        bool HasCompleted() const { return hasCompleted; }
        bool HasSubscribed() const { return Completed.HasSubscribed(); }
        size_t RequiredCount() const { return required.size(); }
        size_t CompletedCount() const { return completed.size(); }

    private:
        void OnGroupCompleted(const DependencyManager* manager);
        void CheckCompletion();

        std::vector<std::shared_ptr<DependencyManager>> required;
        std::unordered_set<const DependencyManager*> completed;
        std::vector<Engine::Subscription> groupSubscriptions;
        bool hasCompleted = false;
    };

private:
    void CheckCompletion();

    DependencyId masterObject;
    std::string name;
    std::unordered_set<DependencyId> required;
    std::unordered_set<DependencyId> achieved;
    bool initialized = false;
    bool hasCompleted = false;
};

}  // namespace Game
