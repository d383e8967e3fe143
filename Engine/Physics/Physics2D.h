#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Physics/BodySimulation.h"
#include "Engine/Physics/TriggerGrid.h"
#include "Engine/Physics/TriggerPairSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AreaEffector2D;
class GameObject;
class Collider2D;
class Rigidbody2D;
class World;

// The world's 2D physics, run in the frame's physics phase:
//   1. rigid bodies (Box2D): transforms pushed in, area effectors' forces, the simulation
//      step, transforms and velocities read back;
//   2. the trigger overlap pass: every live trigger collider against every live collider, through
//      a grid of the triggers' bounds (nothing is placed when the scene has no trigger)
//      (colliders of one object, or of one rigid body, never meet); a pair that starts to
//      overlap raises OnTriggerEnter once on both sides, a pair that stops (or whose collider is
//      disabled or deactivated) raises OnTriggerExit; a pair whose collider was destroyed is
//      dropped silently. The world's change log decides how much of it runs: nothing when
//      nothing changed since the last pass; only the moved non-trigger colliders against the
//      kept grid when that is all that changed; the shapes of the colliders placed last time,
//      without looking for them, when more moved but none came, went or changed activity;
//      otherwise every live collider is found and placed again;
//   3. the callbacks queued by 1 and 2 (OnCollisionEnter, OnTriggerEnter, OnTriggerExit) are
//      delivered to every component of the receiving collider's object, in component order, so
//      handlers may destroy, disable, instantiate or change body types freely.
class Physics2D : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::Physics;

    // The current world's physics.
    static Physics2D& Current();

    // The colliders whose shape holds the world point (x, y), front-most first: nearest the
    // camera (smaller world z), then the sorting of a renderer on the same object (sorting
    // layer, then order), then later in hierarchy order. Disabled colliders, inactive objects
    // and the "Ignore Raycast" layer are left out. This is the pointer's pick order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The front-most of them, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point);

    // World units per second squared; (0, -9.81) by default.
    static Vector2 Gravity();
    static void SetGravity(Vector2 value);

    Physics2D();
    ~Physics2D() override;

    void Run(World& world) override;

    // The steps of Run, one by one (tests and benchmarks).
    void StepBodies(float deltaTime);
    void UpdateTriggers();
    void DeliverCallbacks();

    // Colliders taking part now (enabled, active, not being destroyed), in creation order.
    std::vector<Collider2D*> LiveColliders();
    // Overlapping trigger pairs known to the last trigger pass.
    size_t TriggerPairCount() const { return triggerPairs.Size(); }

    // Called by the components when they are created.
    void Add(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Add(AreaEffector2D& effector);

private:
    enum class CallbackKind { CollisionEnter, TriggerEnter, TriggerExit };
    struct Callback {
        CallbackKind kind;
        Handle<Collider2D> receiver;
        Handle<Collider2D> other;
    };
    static const char* HookName(CallbackKind kind);
    void QueueBothSides(CallbackKind kind, Collider2D& a, Collider2D& b);
    // The live colliders holding the point, front-most first.
    void CollectHits(Vector2 point, std::vector<Collider2D*>& hits);
    // Places every live collider and tests every pair near a trigger.
    void PlaceAll();
    // When the colliders taking part are those the last full pass placed (nothing came, went or
    // changed activity since): takes their shapes again and tests every pair near a trigger,
    // without looking for them. False, when one became or stopped being a trigger or its shape
    // became or stopped being empty: that needs the full pass.
    bool ReshapeAll();
    // The triggers' grid and the pair tests over the placed colliders; the exits of the pairs
    // not found.
    void MatchAll();
    // Places again only the non-trigger colliders at or under the listed objects and tests them
    // against the triggers of the last full pass. False, having changed nothing, when that cannot
    // tell what the full pass would (a trigger moved, a collider came or went, too many moved).
    bool PlaceChanged(const std::vector<GameObject*>& placedObjects);
    void CollectChangedColliders(GameObject& object);
    // The two may meet: other objects, not one rigid body, shapes overlapping.
    bool Meets(TriggerEntry& trigger, TriggerEntry& other);
    // Records the pair when the two overlap (the trigger side hears first).
    void TestTriggerPair(TriggerEntry& trigger, TriggerEntry& other);
    void MarkOverlap(Collider2D& trigger, Collider2D& other);

    // In the order added; walked in place (see ForEachLive).
    std::vector<Handle<Collider2D>> colliders;
    std::vector<Handle<Rigidbody2D>> bodies;
    std::vector<Handle<AreaEffector2D>> effectors;
    TriggerPairSet triggerPairs;
    uint64_t triggerPass = 0;
    uint64_t fullPass = 0;
    uint64_t changedPass = 0;
    // Kept across passes so that a steady scene allocates nothing.
    std::vector<TriggerEntry> triggers;
    std::vector<TriggerEntry> others;
    // Live colliders the last full pass did not place: the plain ones while the scene had no
    // trigger, and those whose shape was empty.
    std::vector<Collider2D*> unplaced;
    std::vector<Collider2D*> unshaped;
    std::vector<Collider2D*> changedColliders;
    std::vector<Shape2D> changedShapes;
    bool hadTriggers = false;
    TriggerGrid triggerGrid;
    std::vector<Collider2D*> liveColliders;
    std::vector<Collider2D*> pointHits;
    std::vector<Rigidbody2D*> liveBodies;
    std::vector<AreaEffector2D*> liveEffectors;
    std::vector<BodySimulation::Contact> contacts;
    std::vector<Callback> queue;
    std::unique_ptr<BodySimulation> simulation;
    Vector2 gravity{0, -9.81f};
};

}  // namespace Engine
