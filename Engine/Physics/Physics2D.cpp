#include "Engine/Physics/Physics2D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/BodySimulation.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PickOrder.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

namespace {

// Bounds this close still count as touching, as in the shape tests.
constexpr float BoundsTolerance = 1e-5f;

uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const auto low = static_cast<uint32_t>(std::min(a.InstanceId(), b.InstanceId()));
    const auto high = static_cast<uint32_t>(std::max(a.InstanceId(), b.InstanceId()));
    return (static_cast<uint64_t>(low) << 32) | high;
}

// The active and enabled ones, keeping the order.
template <typename T>
std::vector<T*> Live(HandleList<T>& list) {
    std::vector<T*> live;
    live.reserve(list.Size());
    list.ForEach([&live](T& item) {
        if (item.IsActiveAndEnabled()) live.push_back(&item);
    });
    return live;
}

}  // namespace

const char* Physics2D::HookName(CallbackKind kind) {
    switch (kind) {
        case CallbackKind::CollisionEnter: return "OnCollisionEnter";
        case CallbackKind::TriggerEnter: return "OnTriggerEnter";
        case CallbackKind::TriggerExit: return "OnTriggerExit";
    }
    return "";
}

Physics2D& Physics2D::Current() { return World::Current().System<Physics2D>(); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : Current().LiveColliders()) {
        if (collider->GetGameObject().Layer() == Layers::IgnoreRaycast) continue;
        if (collider->OverlapPoint(point)) hits.push_back(collider);
    }
    SortFrontToBack(hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    const auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

Vector2 Physics2D::Gravity() { return Current().gravity; }

void Physics2D::SetGravity(Vector2 value) { Current().gravity = value; }

Physics2D::Physics2D() : simulation(std::make_unique<BodySimulation>()) {}

Physics2D::~Physics2D() = default;

void Physics2D::Run(World& world) {
    StepBodies(world.DeltaTime());
    UpdateTriggers();
    DeliverCallbacks();
}

std::vector<Collider2D*> Physics2D::LiveColliders() { return Live(colliders); }

void Physics2D::Add(Collider2D& collider) { colliders.Add(collider); }

void Physics2D::Add(Rigidbody2D& body) { bodies.Add(body); }

void Physics2D::Add(AreaEffector2D& effector) { effectors.Add(effector); }

void Physics2D::StepBodies(float deltaTime) {
    std::vector<BodySimulation::Contact> contacts;
    simulation->Step(deltaTime, gravity, Live(bodies), LiveColliders(), Live(effectors), contacts);
    for (const auto& contact : contacts) QueueBothSides(CallbackKind::CollisionEnter, *contact.a, *contact.b);
}

void Physics2D::UpdateTriggers() {
    struct Entry {
        Collider2D* collider;
        const GameObject* object;
        Shape2D shape;
        Rect bounds;
        bool trigger;
        // The attached rigid body, looked up only for entries that overlap something.
        const Rigidbody2D* body = nullptr;
        bool bodyKnown = false;

        const Rigidbody2D* Body() {
            if (!bodyKnown) {
                body = collider->AttachedRigidbody();
                bodyKnown = true;
            }
            return body;
        }
    };
    std::vector<Entry> entries;
    for (Collider2D* collider : LiveColliders()) {
        Shape2D shape = collider->WorldShape();
        if (shape.IsEmpty()) continue;
        entries.push_back({collider, &collider->GetGameObject(), shape, shape.Bounds(), collider->isTrigger});
    }
    // Sweep along x: only entries whose x ranges overlap are tested further.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.bounds.XMin() < b.bounds.XMin(); });

    // A plain collider only needs the triggers after it: nextTrigger[k] is the first trigger at k
    // or later (the end when none).
    std::vector<size_t> nextTrigger(entries.size() + 1, entries.size());
    for (size_t k = entries.size(); k-- > 0;) nextTrigger[k] = entries[k].trigger ? k : nextTrigger[k + 1];

    std::unordered_set<uint64_t> overlapping;
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& a = entries[i];
        for (size_t j = a.trigger ? i + 1 : nextTrigger[i + 1];
             j < entries.size() && entries[j].bounds.XMin() <= a.bounds.XMax() + BoundsTolerance;
             j = a.trigger ? j + 1 : nextTrigger[j + 1]) {
            Entry& b = entries[j];
            if (b.bounds.YMin() > a.bounds.YMax() + BoundsTolerance || a.bounds.YMin() > b.bounds.YMax() + BoundsTolerance) continue;
            if (a.object == b.object || !Shape2D::Overlap(a.shape, b.shape)) continue;
            // Colliders of one rigid body form one compound body and never meet each other.
            if (a.Body() && a.Body() == b.Body()) continue;
            const uint64_t key = PairKey(*a.collider, *b.collider);
            overlapping.insert(key);
            if (triggerPairs.count(key)) continue;
            // The trigger side hears first.
            Collider2D& first = a.trigger ? *a.collider : *b.collider;
            Collider2D& second = &first == a.collider ? *b.collider : *a.collider;
            triggerPairs.emplace(key, Pair{Handle<Collider2D>(first), Handle<Collider2D>(second)});
            QueueBothSides(CallbackKind::TriggerEnter, first, second);
        }
    }
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (overlapping.count(it->first)) {
            ++it;
            continue;
        }
        if (Collider2D* a = it->second.a.Get()) {
            if (Collider2D* b = it->second.b.Get()) QueueBothSides(CallbackKind::TriggerExit, *a, *b);
        }
        it = triggerPairs.erase(it);
    }
}

void Physics2D::QueueBothSides(CallbackKind kind, Collider2D& a, Collider2D& b) {
    queue.push_back({kind, Handle<Collider2D>(a), Handle<Collider2D>(b)});
    queue.push_back({kind, Handle<Collider2D>(b), Handle<Collider2D>(a)});
}

void Physics2D::DeliverCallbacks() {
    const std::vector<Callback> pending = std::exchange(queue, {});
    for (const Callback& callback : pending) {
        Collider2D* receiver = callback.receiver.Get();
        Collider2D* other = callback.other.Get();
        if (!receiver || !other) continue;
        for (Component* component : receiver->GetGameObject().Components()) {
            CallHook(*component, HookName(callback.kind), [&] {
                switch (callback.kind) {
                    case CallbackKind::CollisionEnter: component->OnCollisionEnter(*other); break;
                    case CallbackKind::TriggerEnter: component->OnTriggerEnter(*other); break;
                    case CallbackKind::TriggerExit: component->OnTriggerExit(*other); break;
                }
            });
        }
    }
}

}  // namespace Engine
