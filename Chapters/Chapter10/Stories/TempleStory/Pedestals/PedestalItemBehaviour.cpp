/*
 * Lets an item be dragged between pedestals and remembers where it was left. On start it takes its
 * place from storage and then reports to the controller's dependency group, which waits for its
 * items before enabling them. A drag only moves the item and raises TriedToMove at its end; the
 * listener decides between Swap, which re-parents and stores, and ResetToParent, which puts it
 * back.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemsControllerBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <vector>

namespace Game {

// The key is built from the object's name, so renaming an item loses its stored place, and two
// items of one name would share a place.
std::string PedestalItemBehaviour::envKey() const { return EnvKeyPrefix + GetGameObject().Name(); }

Engine::Transform* PedestalItemBehaviour::EnvParent() const {
    Engine::Transform* current = GetTransform().Parent();
    const auto stored = StoredValue::Text(environmentStorage, envKey());
    if (!stored || !current) return current;
    const Engine::Transform* container = current->Parent();
    for (size_t i = 0; container && i < container->ChildCount(); ++i) {
        Engine::Transform& sibling = container->GetChild(i);
        if (sibling.GetGameObject().Name() == *stored) return &sibling;
    }
    // A pedestal renamed since the save: the item stays where the scene put it.
    Engine::Log::Warning(UnknownPedestalWarning, GetGameObject().Name(), *stored, current->GetGameObject().Name());
    return current;
}

void PedestalItemBehaviour::SetEnvParent(Engine::Transform& pedestal) {
    GetTransform().SetParent(&pedestal);
    // Before OnStart has fetched the storage, the item is re-parented but nothing is written.
    if (environmentStorage) environmentStorage->Set(envKey(), pedestal.GetGameObject().Name());
}

void PedestalItemBehaviour::ResetToParent() {
    if (const auto* parent = GetTransform().Parent()) GetTransform().SetPosition(parent->Position());
}

void PedestalItemBehaviour::SetParent(Engine::Transform& newParent) {
    // Re-parent first: ResetToParent reads the position of whichever parent is current.
    SetEnvParent(newParent);
    ResetToParent();
}

void PedestalItemBehaviour::Swap(Engine::Transform& newParent) {
    PlaySwapSound();
    // Taken before anything moves, as it is where the displaced items go. If A on P1 is dropped at
    // P2, which holds B, then B goes to P1 and A to P2, each stored under its own key. Dropped on
    // its own pedestal, the item is in the list itself and ends up back in place.
    Engine::Transform* own = GetTransform().Parent();
    if (!own) return;
    // Listed first: re-parenting changes the list being walked.
    std::vector<PedestalItemBehaviour*> moved;
    for (size_t i = 0; i < newParent.ChildCount(); ++i) {
        auto* item = newParent.GetChild(i).GetGameObject().GetComponent<PedestalItemBehaviour>();
        if (item) moved.push_back(item);
    }
    for (auto* item : moved) item->SetParent(*own);
    SetParent(newParent);
}

void PedestalItemBehaviour::SetToPreviousParent() {
    if (Engine::Transform* pedestal = EnvParent()) GetTransform().SetParent(pedestal);
    ResetToParent();
}

void PedestalItemBehaviour::PlaySwapSound() { PlayIfSet(swapSound.Get()); }

void PedestalItemBehaviour::OnStart() {
    auto& game = GameController::Instance();
    environmentStorage = game.EnvironmentStorage();
    // Restored before reporting below, so that the controller enables the items only once each
    // reporting item is on its stored pedestal.
    SetToPreviousParent();
    const auto& provider = game.DependencyManagerProvider();
    if (!provider || !controller.Get()) return;
    provider
        ->GetManager(DependencyId::FromInstanceId(controller->InstanceId()),
                     PedestalItemsControllerBehaviour::DependencyGroup)
        ->CompleteDependency(DependencyId::FromInstanceId(InstanceId()));
}

void PedestalItemBehaviour::RaiseSortingOrder(int raise) const {
    // The change is relative, so each raise needs its matching lowering: an order of 5 goes to 105
    // and back to 5.
    if (auto* renderer = sprite.Get()) renderer->SetSortingOrder(renderer->SortingOrder() + raise);
}

void PedestalItemBehaviour::OnPointerDown() {
    if (!interactable) return;
    dragging = true;
    RaiseSortingOrder(orderFactor);
    drag.Begin(GetTransform());
}

void PedestalItemBehaviour::OnPointerHeld() {
    // Only the drag flag is tested, so turning interactable off in mid-drag does not interrupt it.
    if (!dragging) return;
    const auto target = drag.Target();
    if (!target) return;
    // Keeps the item inside the min and max box: with max.x = 2 a target x of 3.5 becomes 2. The z
    // comes from the drag target unchanged.
    GetTransform().SetPosition(
        {Engine::Mathf::Clamp(target->x, min.x, max.x), Engine::Mathf::Clamp(target->y, min.y, max.y), target->z});
}

void PedestalItemBehaviour::OnPointerUp() {
    if (!dragging) return;
    // Cleared before the event, so listeners already see Dragging() as false.
    dragging = false;
    RaiseSortingOrder(-orderFactor);
    TriedToMove.Raise(this, Engine::EventArgs{});
}

void PedestalItemBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PedestalItemBehaviour>("PedestalItemBehaviour")
        .Field("controller", &PedestalItemBehaviour::controller)
        .Field("min", &PedestalItemBehaviour::min)
        .Field("max", &PedestalItemBehaviour::max)
        .Field("swapSound", &PedestalItemBehaviour::swapSound)
        .Field("sprite", &PedestalItemBehaviour::sprite);
}

}  // namespace Game
