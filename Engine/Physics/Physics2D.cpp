/*
 * Runs one physics frame in a fixed order: step the bodies, update the trigger pairs, then deliver
 * the callbacks. The trigger pass comes second so that it sees the placements the step wrote, and
 * both passes only queue enter and exit events, so those hooks run after the walks over colliders
 * and pairs are done. The trigger pass keeps its entries, grid and pairs between frames and does
 * as little work as the change log allows, falling back to placing everything. Point queries stand
 * apart from this and test the live shapes directly.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/BodySimulation.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PickOrder.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>

namespace Engine {

namespace {

// The smaller id goes in the high half, so the key is the same whichever collider comes first: ids
// 7 and 3 give (3 << 32) | 7 both ways.
uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const auto low = static_cast<uint32_t>(std::min(a.InstanceId(), b.InstanceId()));
    const auto high = static_cast<uint32_t>(std::max(a.InstanceId(), b.InstanceId()));
    return (static_cast<uint64_t>(low) << 32) | high;
}

// Calls visit(T&) for the active and enabled ones, in the order they were added, dropping the
// handles of freed ones. The walk runs no game code, so nothing is added or freed meanwhile and
// the handles need no copy.
template <typename T, typename Visit>
void ForEachLive(std::vector<Handle<T>>& list, Visit&& visit) {
    // Must come before the walk, which dereferences each handle without a null check.
    std::erase_if(list, [](const Handle<T>& handle) { return handle.IsGone(); });
    for (const Handle<T>& handle : list) {
        T& item = *handle.Get();
        if (item.IsActiveAndEnabled()) visit(item);
    }
}

// The live ones into a buffer of the caller's.
template <typename T>
void CollectLive(std::vector<Handle<T>>& list, std::vector<T*>& live) {
    live.clear();
    ForEachLive(list, [&live](T& item) { live.push_back(&item); });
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
    Current().CollectHits(point, hits);
    return hits;
}

// The pointer asks every frame it rests over the world: the hits go into a kept buffer.
Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    Physics2D& physics = Current();
    // The next call overwrites pointHits, so only the front collider is handed out, never the
    // buffer.
    physics.CollectHits(point, physics.pointHits);
    return physics.pointHits.empty() ? nullptr : physics.pointHits.front();
}

void Physics2D::CollectHits(Vector2 point, std::vector<Collider2D*>& hits) {
    hits.clear();
    ForEachLive(colliders, [&](Collider2D& collider) {
        // The layer is tested first, so an ignored object's shape is never computed. Triggers
        // count as hits like solid colliders.
        if (collider.GetGameObject().Layer() != Layers::IgnoreRaycast && collider.OverlapPoint(point)) hits.push_back(&collider);
    });
    SortFrontToBack(hits);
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

std::vector<Collider2D*> Physics2D::LiveColliders() {
    std::vector<Collider2D*> live;
    CollectLive(colliders, live);
    return live;
}

void Physics2D::Add(Collider2D& collider) { colliders.emplace_back(&collider); }

void Physics2D::Add(Rigidbody2D& body) { bodies.emplace_back(&body); }

void Physics2D::Add(AreaEffector2D& effector) { effectors.emplace_back(&effector); }

void Physics2D::StepBodies(float deltaTime) {
    CollectLive(bodies, liveBodies);
    // Colliders and effectors matter only to bodies: a scene without one walks neither.
    liveColliders.clear();
    liveEffectors.clear();
    if (!liveBodies.empty()) {
        CollectLive(colliders, liveColliders);
        CollectLive(effectors, liveEffectors);
    }
    contacts.clear();
    // Called even when no body is live; all three lists are then empty.
    simulation->Step(deltaTime, gravity, liveBodies, liveColliders, liveEffectors, contacts);
    // The raw contact pointers become handles here, before any callback runs, so a collider freed
    // by an earlier hook is noticed at delivery.
    for (const auto& contact : contacts) QueueBothSides(CallbackKind::CollisionEnter, *contact.a, *contact.b);
}

void Physics2D::UpdateTriggers() {
    // Counted up before use, so the first pass is 1 and 0 stays free for PlaceChanged to mark a
    // pair as ended.
    ++triggerPass;
    ChangeLog& changes = World::Current().Changes();
    // Tries the cheapest way that still fits. A changed structure or the first pass needs
    // PlaceAll; otherwise PlaceChanged handles a short list of moved objects, ReshapeAll
    // recomputes every shape in the existing lists, and PlaceAll is the last resort. After an
    // overflow the list of placed objects is not consulted.
    if (changes.StructureChanged() || fullPass == 0) {
        PlaceAll();
    } else if (changes.PlacedOverflowed() || !PlaceChanged(changes.PlacedObjects())) {
        if (!ReshapeAll()) PlaceAll();
    }
    // Cleared before the callbacks are delivered, so whatever the hooks move is noted for the next
    // pass.
    changes.Clear();
}

void Physics2D::PlaceAll() {
    // A new number makes every earlier placedInFullPass stale, so a collider's placedAt counts
    // only if this pass sets it again.
    ++fullPass;
    triggers.clear();
    others.clear();
    unplaced.clear();
    unshaped.clear();
    const auto place = [this](Collider2D& collider, std::vector<TriggerEntry>& into) {
        const Shape2D shape = collider.WorldShape();
        if (shape.IsEmpty()) {
            // Remembered so that ReshapeAll can tell when the collider gains a shape and has to be
            // placed after all.
            unshaped.push_back(&collider);
            return;
        }
        // Only non-triggers record their index, which is the list's size before the push.
        // PlaceChanged uses it to reach the entry directly.
        if (&into == &others) {
            collider.placedInFullPass = fullPass;
            collider.placedAt = static_cast<uint32_t>(others.size());
        }
        into.push_back({&collider, &collider.GetGameObject(), shape, shape.Bounds()});
    };
    // Placing a collider reads its object; doing it in the walk that finds the live ones reads
    // each object once while it is at hand, which keeps the pass's cost per collider the same
    // however many the scene holds. A scene without triggers places nothing; one that had them
    // last pass is taken to have them again.
    const bool placeAll = hadTriggers;
    ForEachLive(colliders, [&](Collider2D& collider) {
        if (collider.isTrigger) {
            place(collider, triggers);
        } else if (placeAll) {
            place(collider, others);
        } else {
            unplaced.push_back(&collider);
        }
    });
    // The guess was wrong if triggers turned up after none last time: the colliders set aside are
    // placed now. With no trigger they stay in unplaced, where ReshapeAll watches for one becoming
    // a trigger.
    if (!triggers.empty()) {
        for (Collider2D* collider : unplaced) place(*collider, others);
        unplaced.clear();
    }
    MatchAll();
}

// Renews shapes and bounds in place, keeping each entry's object, index and any body already
// looked up. False means some collider no longer belongs in its list; entries may be partly
// renewed by then, which does no harm because the caller goes on to PlaceAll, which rebuilds them.
bool Physics2D::ReshapeAll() {
    const auto reshape = [](std::vector<TriggerEntry>& entries, bool trigger) {
        for (TriggerEntry& entry : entries) {
            const Shape2D shape = entry.collider->WorldShape();
            if (entry.collider->isTrigger != trigger || shape.IsEmpty()) return false;
            entry.shape = shape;
            entry.bounds = shape.Bounds();
        }
        return true;
    };
    for (Collider2D* collider : unplaced) {
        if (collider->isTrigger) return false;
    }
    for (Collider2D* collider : unshaped) {
        if (!collider->WorldShape().IsEmpty()) return false;
    }
    if (!reshape(triggers, true) || !reshape(others, false)) return false;
    MatchAll();
    return true;
}

// Stamps every overlapping pair with the current pass, then ends the pairs that were not stamped.
// When no trigger is left nothing is stamped, so all remaining pairs end.
void Physics2D::MatchAll() {
    hadTriggers = !triggers.empty();
    if (hadTriggers) {
        triggerGrid.Build(triggers);
        // Each pair of triggers once: a trigger meets those listed before it.
        for (size_t index = 0; index < triggers.size(); ++index) {
            TriggerEntry& trigger = triggers[index];
            triggerGrid.ForEachNear(trigger.bounds, [&](size_t otherIndex) {
                // The strict comparison also keeps a trigger from being tested against itself.
                if (otherIndex < index) TestTriggerPair(triggers[otherIndex], trigger);
            });
        }
        for (TriggerEntry& entry : others) {
            triggerGrid.ForEachNear(entry.bounds, [&](size_t index) { TestTriggerPair(triggers[index], entry); });
        }
    }
    triggerPairs.RemoveIf([&](const TriggerPair& pair) {
        if (pair.seenInPass == triggerPass) return false;
        // A pair with a freed side is dropped without an exit event, as there is no longer a
        // collider to pass to the hook.
        if (Collider2D* a = pair.trigger.Get()) {
            if (Collider2D* b = pair.other.Get()) QueueBothSides(CallbackKind::TriggerExit, *a, *b);
        }
        return true;
    });
}

// Updates only the colliders under the moved objects. The first loop checks and computes without
// touching entries or pairs, so a false return leaves them as they were; the second loop applies
// the changes.
bool Physics2D::PlaceChanged(const std::vector<GameObject*>& placedObjects) {
    if (fullPass == 0) return false;
    if (placedObjects.empty()) return true;
    // Past half the scene, placing everything again costs about the same and is simpler.
    const size_t limit = others.size() / 2 + 16;
    // With 100 placed non-triggers the limit is 66. It is checked again on the colliders found,
    // since one moved parent can bring in a large subtree.
    if (placedObjects.size() > limit) return false;
    ++changedPass;
    changedColliders.clear();
    changedShapes.clear();
    for (GameObject* object : placedObjects) {
        CollectChangedColliders(*object);
        if (changedColliders.size() > limit) return false;
    }
    for (Collider2D* collider : changedColliders) {
        // The grid is built from the triggers' bounds, so a moved trigger needs the rebuild that
        // MatchAll does.
        if (collider->isTrigger) return false;
        const bool live = collider->IsActiveAndEnabled();
        // Without triggers there are no pairs to update, but the loop goes on to look for a
        // collider that has become one. A collider neither live nor placed has nothing to update.
        if (!hadTriggers || (!live && collider->placedInFullPass != fullPass)) continue;
        // Placed last time but no longer live, or live but not placed: its set of pairs changed
        // in a way only the full pass follows.
        if (!live || collider->placedInFullPass != fullPass) return false;
        const Shape2D shape = collider->WorldShape();
        if (shape.IsEmpty()) return false;
        changedShapes.push_back(shape);
    }
    if (!hadTriggers) return true;
    bool anyExit = false;
    size_t shapeAt = 0;
    for (Collider2D* collider : changedColliders) {
        // Skips the same colliders that got no shape in the first loop, which keeps shapeAt in
        // step with changedShapes.
        if (!collider->IsActiveAndEnabled()) continue;
        TriggerEntry& entry = others[collider->placedAt];
        const Rect before = entry.bounds;
        entry.shape = changedShapes[shapeAt++];
        entry.bounds = entry.shape.Bounds();
        // Where it was, for the pairs it leaves, and where it is, for those it joins.
        const Rect both = Rect::MinMax(std::min(before.XMin(), entry.bounds.XMin()), std::min(before.YMin(), entry.bounds.YMin()),
                                       std::max(before.XMax(), entry.bounds.XMax()), std::max(before.YMax(), entry.bounds.YMax()));
        // A box going from x 0..1 to x 5..6 asks for 0..6, so both the trigger it left and the one
        // it reached are visited.
        triggerGrid.ForEachNear(both, [&](size_t index) {
            TriggerEntry& trigger = triggers[index];
            if (Meets(trigger, entry)) {
                MarkOverlap(*trigger.collider, *entry.collider);
            } else if (TriggerPair* pair = triggerPairs.Find(PairKey(*trigger.collider, *entry.collider))) {
                pair->seenInPass = 0;
                anyExit = true;
            }
        });
    }
    if (anyExit) {
        // Compares with 0 and not with triggerPass as MatchAll does: pairs of unmoved colliders
        // were not stamped in this pass and must survive.
        triggerPairs.RemoveIf([&](const TriggerPair& pair) {
            if (pair.seenInPass != 0) return false;
            if (Collider2D* a = pair.trigger.Get()) {
                if (Collider2D* b = pair.other.Get()) QueueBothSides(CallbackKind::TriggerExit, *a, *b);
            }
            return true;
        });
    }
    return true;
}

// Goes down through the children because a collider's world shape depends on its whole parent
// chain, so moving a parent moves them too.
void Physics2D::CollectChangedColliders(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (size_t index = 0; index < object.ComponentCount(); ++index) {
        auto* collider = dynamic_cast<Collider2D*>(&object.ComponentAt(index));
        // The stamp collects a collider once even when both its object and an ancestor are in the
        // list of placed objects.
        if (!collider || collider->changedInPass == changedPass) continue;
        collider->changedInPass = changedPass;
        changedColliders.push_back(collider);
    }
    const Transform& transform = object.GetTransform();
    for (size_t index = 0; index < transform.ChildCount(); ++index) CollectChangedColliders(transform.GetChild(index).GetGameObject());
}

bool Physics2D::Meets(TriggerEntry& trigger, TriggerEntry& other) {
    // The cheap object and shape tests come first, so the search up the hierarchy for a rigid body
    // runs only for overlapping pairs, and once per entry.
    if (trigger.object == other.object || !Shape2D::Overlap(trigger.shape, other.shape)) return false;
    // Colliders of one rigid body form one compound body and never meet each other.
    const auto bodyOf = [](TriggerEntry& entry) {
        if (!entry.bodyKnown) {
            entry.body = entry.collider->AttachedRigidbody();
            entry.bodyKnown = true;
        }
        return entry.body;
    };
    // Two colliders without a body both give null, which does not count as sharing one, so they
    // can meet.
    return !(bodyOf(other) && bodyOf(other) == bodyOf(trigger));
}

void Physics2D::TestTriggerPair(TriggerEntry& trigger, TriggerEntry& other) {
    if (Meets(trigger, other)) MarkOverlap(*trigger.collider, *other.collider);
}

// Only a pair not yet known queues an enter event. A known one just gets the current stamp, so
// colliders that stay in contact raise nothing more.
void Physics2D::MarkOverlap(Collider2D& trigger, Collider2D& other) {
    const uint64_t key = PairKey(trigger, other);
    if (TriggerPair* found = triggerPairs.Find(key)) {
        found->seenInPass = triggerPass;
        return;
    }
    // The trigger side hears first.
    triggerPairs.Add({key, Handle<Collider2D>(trigger), Handle<Collider2D>(other), triggerPass});
    QueueBothSides(CallbackKind::TriggerEnter, trigger, other);
}

void Physics2D::QueueBothSides(CallbackKind kind, Collider2D& a, Collider2D& b) {
    queue.push_back({kind, Handle<Collider2D>(a), Handle<Collider2D>(b)});
    queue.push_back({kind, Handle<Collider2D>(b), Handle<Collider2D>(a)});
}

void Physics2D::DeliverCallbacks() {
    // Taking the queue first leaves it empty while hooks run, so an event queued during delivery
    // waits for the next one instead of growing the list being walked.
    const std::vector<Callback> pending = std::exchange(queue, {});
    for (const Callback& callback : pending) {
        Collider2D* receiver = callback.receiver.Get();
        Collider2D* other = callback.other.Get();
        // Checked for each callback because a hook run earlier in this loop may have freed either
        // collider.
        if (!receiver || !other) continue;
        // Every component of the receiver's object is called, not just the collider that met the
        // other.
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
