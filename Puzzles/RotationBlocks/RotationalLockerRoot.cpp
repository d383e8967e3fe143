/*
 * Watches the rings of a rotational locker and reports when they are all solved. At start it
 * subscribes to Rotated on the rings among the direct children of the blocks object; each turn
 * then tests the rings afresh and raises Completed if none is unsolved. No success is remembered,
 * so a later turn that again leaves the locker solved raises it again.
 */
#include "Puzzles/RotationBlocks/RotationalLockerRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/RotationBlocks/RotationalLockerBlock.h"

namespace Game {

void RotationalLockerRoot::OnStart() {
    auto* parent = blocks.Get();
    if (!parent) {
        Engine::Log::Warning("Rotational locker {0} has no rings.", GetGameObject().Name());
        return;
    }
    const auto& holder = parent->GetTransform();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        auto& child = holder.GetChild(i).GetGameObject();
        auto* ring = child.GetComponent<RotationalLockerBlock>();
        if (!ring) {
            Engine::Log::Warning("Rotational locker {0}: {1} is no ring and is left out.", GetGameObject().Name(),
                                 child.Name());
            continue;
        }
        subscriptions.Add(ring->Rotated.Subscribe([this](void*, const Engine::EventArgs&) { OnRotated(); }));
    }
}

// The handlers capture this, so they are dropped before the root goes.
void RotationalLockerRoot::OnDestroy() { subscriptions.Clear(); }

void RotationalLockerRoot::OnRotated() {
    auto* parent = blocks.Get();
    if (!parent) return;
    const auto& holder = parent->GetTransform();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        const auto* ring = holder.GetChild(i).GetGameObject().GetComponent<RotationalLockerBlock>();
        // Children that are no rings are skipped, as in OnStart, and cannot block the solution.
        if (ring && !ring->IsSolved()) return;
    }
    Completed.Raise(this, Engine::EventArgs{});
}

void RotationalLockerRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationalLockerRoot>("RotationalLockerRoot").Field("blocks", &RotationalLockerRoot::blocks);
}

}  // namespace Game
