/*
 * Keeps sliding blocks on a grid and tells when the main one reaches the finish. The shared drag
 * base moves a block and calls OnReleased, which may store the position and then raises Moved. The
 * board root, subscribed to the blocks under one parent, answers Moved by measuring the main
 * block's distance to the finish point.
 */
#include "Puzzles/SlideBlocks/DraggableBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <cmath>

namespace Game {

Engine::Vector3 DraggableBlock::Snap(const Engine::Vector3& position, float step) {
    // Avoids dividing by zero below.
    if (step == 0) return position;
    // std::nearbyint rounds halfway values to the even whole number.
    const auto snap = [step](float value) { return static_cast<float>(std::nearbyint(value / step)) * step; };
    // With step 0.5, 1.3 becomes 2.6 steps, rounds to 3 and gives 1.5. With step 1, 2.5 gives 2
    // and 3.5 gives 4.
    return {snap(position.x), snap(position.y), snap(position.z)};
}

void DraggableBlock::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    if (snapValue == 0)
        Engine::Log::Warning("Slide block {0} has a grid step of 0; it is not kept on a grid.", GetGameObject().Name());
}

void DraggableBlock::OnLateUpdate() { GetTransform().SetPosition(Snap(GetTransform().Position(), snapValue)); }

void DraggableBlock::SaveToEnvironmentStorage() {
    auto& transform = GetTransform();
    // Snaps here as well, because a release can come before this frame's OnLateUpdate and the
    // stored position must be on the grid.
    transform.SetPosition(Snap(transform.Position(), snapValue));
    if (!environmentStorage) return;
    const Engine::Vector3 position = transform.Position();
    // The key is built from the object's name, so blocks that store their position need different
    // names. The value is x, y and z separated by spaces.
    environmentStorage->Set(StorageKeyPrefix + GetGameObject().Name(),
                            Engine::Numbers::FormatGeneral(position.x) + " " + Engine::Numbers::FormatGeneral(position.y) +
                                " " + Engine::Numbers::FormatGeneral(position.z));
}

Engine::Sequence DraggableBlock::WaitAndSaveToStorage() {
    // Waits for the length of the frame in which the sequence starts; the position is read only
    // after that.
    co_await Engine::WaitForSeconds(Engine::Clock::DeltaTime());
    SaveToEnvironmentStorage();
}

void DraggableBlock::OnReleased() {
    // Storing also snaps, so with canStorage the handlers of Moved see a position on the grid.
    // Otherwise they see it as the drag left it.
    if (canStorage) SaveToEnvironmentStorage();
    Moved.Raise(this, Engine::EventArgs{});
}

void DraggableBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DraggableBlock>("DraggableBlock")
        .Field("snapValue", &DraggableBlock::snapValue)
        .Field("isVertical", &DraggableBlock::isVertical)
        .Field("canStorage", &DraggableBlock::canStorage)
        .Field("speed", &DraggableBlock::speed);
}

void DraggableBlockRoot::OnStart() {
    const auto* parent = blocks.Get();
    if (!parent || !mainBlock.Get() || !finishPosition.Get())
        Engine::Log::Warning("Slide-block board {0} needs its blocks, main block and finish point.",
                             GetGameObject().Name());
    // Only a missing parent stops the subscriptions; the other two handles are tested again on
    // each move.
    if (!parent) return;
    const auto& transform = parent->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        if (auto* block = transform.GetChild(i).GetGameObject().GetComponent<DraggableBlock>())
            subscriptions.Add(block->Moved.Subscribe([this](void*, const Engine::EventArgs&) { OnMoved(); }));
    }
}

void DraggableBlockRoot::OnDestroy() { subscriptions.Clear(); }

// Runs for the release of any subscribed block, so Completed is raised again if another block is
// let go while the main one stands at the finish.
void DraggableBlockRoot::OnMoved() {
    const auto* block = mainBlock.Get();
    const auto* finish = finishPosition.Get();
    if (!block || !finish) return;
    const Engine::Vector3 a = block->GetTransform().Position();
    const Engine::Vector3 b = finish->GetTransform().Position();
    // With epsilon 0.1, a finish point at x 5.05 accepts a main block at x 5 on the same y.
    if (Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) <= epsilon) Completed.Raise(this, Engine::EventArgs{});
}

void DraggableBlockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DraggableBlockRoot>("DraggableBlockRoot")
        .Field("blocks", &DraggableBlockRoot::blocks)
        .Field("mainBlock", &DraggableBlockRoot::mainBlock)
        .Field("finishPosition", &DraggableBlockRoot::finishPosition)
        .Field("epsilon", &DraggableBlockRoot::epsilon);
}

}  // namespace Game
