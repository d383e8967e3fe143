/*
 * Runs latches that fire once, when all they wait for has reported and someone listens.
 * Subscribing, giving the parts and reporting a part each end in a completion check, so whichever
 * comes last fires the event. A Barrier does the same one level up: it subscribes to each group
 * and records those that fire.
 */
#include "GameController/DependencyManager/DependencyManager.h"

#include <algorithm>

namespace Game {

Engine::Subscription CompletedEvent::Subscribe(Handler handler) {
    std::lock_guard lock(slots.GetLock());
    // Set before check(), as the latch does not fire while this is false; the handler is added
    // before it too, so that it is among those called.
    hasSubscribed = true;
    Engine::Subscription subscription = slots.Add(std::move(handler));
    check();
    return subscription;
}

void CompletedEvent::Fire(void* sender) const { slots.CallAll(sender, Engine::EventArgs()); }

// The check captures `this`, which stays right because the class can't be copied. It runs only on
// Subscribe, when the members declared after Completed are set up as well.
DependencyManager::DependencyManager(DependencyId masterObject, std::string name)
    : Completed([this] { CheckCompletion(); }), masterObject(masterObject), name(std::move(name)) {}

void DependencyManager::Initialize(const std::vector<DependencyId>& parts) {
    // Parts are added to those of earlier calls. With no parts at all, the group completes as soon
    // as someone listens.
    required.insert(parts.begin(), parts.end());
    initialized = true;
    CheckCompletion();
}

void DependencyManager::Initialize(std::initializer_list<DependencyId> parts) {
    Initialize(std::vector<DependencyId>(parts));
}

void DependencyManager::Initialize(DependencyId part) { Initialize(std::vector<DependencyId>{part}); }

void DependencyManager::CompleteDependency(DependencyId part) {
    achieved.insert(part);
    CheckCompletion();
}

void DependencyManager::CheckCompletion() {
    if (!initialized || hasCompleted || !HasSubscribed()) return;
    for (const auto& part : required) {
        if (!achieved.count(part)) return;
    }
    // Set before firing, so that a handler which reports a part or subscribes meanwhile doesn't
    // fire the event again.
    hasCompleted = true;
    Completed.Fire(this);
}

DependencyManager::Barrier::Barrier(const std::vector<std::shared_ptr<DependencyManager>>& managers)
    : Completed([this] { CheckCompletion(); }) {
    for (const auto& manager : managers) {
        if (!manager) continue;
        if (std::find(required.begin(), required.end(), manager) == required.end()) required.push_back(manager);
    }
    // Subscribing one group after the other: a group that is ready fires here and is recorded.
    for (const auto& manager : required) {
        // The handler takes a raw pointer, as a shared one would make the group own itself through
        // its own handler list; `required` keeps the group alive.
        const DependencyManager* group = manager.get();
        groupSubscriptions.push_back(
            manager->Completed.Subscribe([this, group](void*, const Engine::EventArgs&) { OnGroupCompleted(group); }));
    }
}

DependencyManager::Barrier::Barrier(std::initializer_list<std::shared_ptr<DependencyManager>> managers)
    : Barrier(std::vector<std::shared_ptr<DependencyManager>>(managers)) {}

void DependencyManager::Barrier::OnGroupCompleted(const DependencyManager* manager) {
    completed.insert(manager);
    CheckCompletion();
}

void DependencyManager::Barrier::CheckCompletion() {
    // Nobody can listen to the barrier while it is being built, so groups that fire then are only
    // recorded and the first Subscribe completes it.
    if (hasCompleted || !HasSubscribed()) return;
    for (const auto& manager : required) {
        if (!completed.count(manager.get())) return;
    }
    hasCompleted = true;
    Completed.Fire(this);
}

}  // namespace Game
