/*
 * Listens to the blocks and raises Completed once the first bar holds none. A block changes parent
 * before it raises Moved, so the places already show the new state when they are counted here.
 */
#include "Puzzles/Hanoi/HanoiTowerRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Puzzles/Hanoi/HanoiBlock.h"

namespace Game {

void HanoiTowerRoot::OnStart() {
    for (const auto& handle : blocks)
        if (auto* block = handle.Get())
            subscriptions.Add(block->Moved.Subscribe([this](void*, const Engine::EventArgs&) { OnBlockMoved(); }));
}

// The handlers capture this root, so they must not outlive it.
void HanoiTowerRoot::OnDestroy() { subscriptions.Clear(); }

void HanoiTowerRoot::OnBlockMoved() {
    const auto* firstBar = bars.empty() ? nullptr : bars.front().Get();
    if (!firstBar) return;
    for (const auto* place : HanoiBlock::Places(*firstBar))
        if (place->ChildCount() > 0) return;
    Completed.Raise(this, Engine::EventArgs{});
}

void HanoiTowerRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HanoiTowerRoot>("HanoiTowerRoot")
        .Field("bars", &HanoiTowerRoot::bars)
        .Field("blocks", &HanoiTowerRoot::blocks);
}

}  // namespace Game
