/*
 * Runs a row of dolls that the player sorts by dragging. A press records the doll's slot and
 * position, holding moves the doll, and a release near another slot exchanges the dolls of the two
 * slots before raising Switched. The root listens to its listed dolls, compares the slots with the
 * sorted order and raises Completed, on which the checkpoint component stores a key and starts the
 * clamp animation. The slots' matrioska handles are the shared state: the drag code writes them
 * and the sorted check reads them, so they must be up to date before Switched is raised.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaSorting.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <algorithm>
#include <cmath>

namespace Game {

void CatacombsMatrioskaPosition::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsMatrioskaPosition>("CatacombsMatrioskaPosition")
        .Field("matrioska", &CatacombsMatrioskaPosition::matrioska);
}

void CatacombsDraggableMatrioska::OnStart() {
    InitializeSprites();
    InitializeRoot();
}

// Only direct children are searched, so a renderer on the doll itself or deeper down keeps its
// sorting order during a drag. Clearing first keeps a second run from listing a sprite twice and
// shifting it twice.
void CatacombsDraggableMatrioska::InitializeSprites() {
    sprites.clear();
    const auto& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        if (auto* sprite = transform.GetChild(i).GetGameObject().GetComponent<Engine::SpriteRenderer>()) sprites.emplace_back(sprite);
    }
}

void CatacombsDraggableMatrioska::InitializeRoot() {
    const auto* parent = GetTransform().Parent();
    const auto* grandparent = parent ? parent->Parent() : nullptr;
    root = grandparent ? grandparent->GetGameObject().GetComponent<CatacombsMatrioskaRoot>() : nullptr;
    if (!root) WarnInert(*this, "dolls root on the parent of its parent");
}

// The slots hold the link to their dolls, so a doll finds its place by scanning them for itself.
// Null means that there is no root or that no live slot holds it.
CatacombsMatrioskaPosition* CatacombsDraggableMatrioska::GetCurrentMatrioskaPosition() const {
    if (const auto* owner = root.Get()) {
        for (const auto& handle : owner->Positions()) {
            if (auto* slot = handle.Get(); slot && slot->Matrioska() == this) return slot;
        }
    }
    Engine::Log::Warning(NoSlotWarning);
    return nullptr;
}

// Adds to each sprite's own order, so the layers inside the doll keep their relation: 2 and 5
// become 1002 and 1005, then 2 and 5 again. Each raise therefore needs exactly one matching
// lowering.
void CatacombsDraggableMatrioska::ShiftSortingOrder(int amount) const {
    for (const auto& handle : sprites) {
        if (auto* sprite = handle.Get()) sprite->SetSortingOrder(sprite->SortingOrder() + amount);
    }
}

void CatacombsDraggableMatrioska::IncreaseSpritesSortingOrder() const { ShiftSortingOrder(sortingOrderValue); }
void CatacombsDraggableMatrioska::DecreaseSpritesSortingOrder() const { ShiftSortingOrder(-sortingOrderValue); }

void CatacombsDraggableMatrioska::OnPointerDown() {
    // Leaves dragging false, so the held and release handlers return at once.
    if (!root) return;
    dragging = true;
    IncreaseSpritesSortingOrder();
    currentPosition = GetCurrentMatrioskaPosition();
    isSnapped = false;
    initialPosition = GetTransform().Position();
    drag.Begin(GetTransform());
}

void CatacombsDraggableMatrioska::OnPointerHeld() {
    if (!dragging || isSnapped) return;
    auto target = drag.Target();
    if (!target) return;
    // std::clamp needs its lower bound first, so min and max put reversed limits in order: xMin 3
    // and xMax -3 still give the range -3 to 3.
    target->x = std::clamp(target->x, std::min(xMin, xMax), std::max(xMin, xMax));
    target->y = std::clamp(target->y, std::min(yMin, yMax), std::max(yMin, yMax));
    GetTransform().SetPosition(*target);
}

void CatacombsDraggableMatrioska::OnPointerUp() {
    if (!dragging) return;
    dragging = false;
    auto* from = currentPosition.Get();
    const Engine::Vector3 position = GetTransform().Position();
    CatacombsMatrioskaPosition* target = nullptr;
    // A doll that stands in no slot has nothing to swap with: it only goes back.
    if (from) {
        for (const auto& handle : root->Positions()) {
            auto* slot = handle.Get();
            // The doll's own slot is skipped, so a release close to where it came from is no swap.
            if (!slot || slot->Matrioska() == this) continue;
            const Engine::Vector3 place = slot->GetTransform().Position();
            // The first slot in list order that passes wins, even if a later one is nearer. With
            // the default reach of 0.75 and 3, a doll released 0.5 across and 2 up from a slot
            // hits it, while 1 across misses.
            if (std::fabs(position.x - place.x) <= epsilonX && std::fabs(position.y - place.y) <= epsilonY) {
                target = slot;
                break;
            }
        }
    }
    if (target) {
        auto* other = target->Matrioska();
        GetTransform().SetPosition(target->GetTransform().Position());
        // The other doll goes to where this one stood at the press. When the target is empty,
        // other is null and the old slot is left empty.
        if (other) other->GetTransform().SetPosition(initialPosition);
        from->matrioska = other;
        target->matrioska = this;
        isSnapped = true;
    }
    // Undoes the raise made at the press, whether or not a swap took place.
    DecreaseSpritesSortingOrder();
    if (!target) {
        GetTransform().SetPosition(from ? from->GetTransform().Position() : initialPosition);
        return;
    }
    // Raised last, so listeners find the handles and positions already exchanged.
    Switched.Raise(this, Engine::EventArgs{});
}

void CatacombsDraggableMatrioska::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsDraggableMatrioska>("CatacombsDraggableMatrioska")
        .Field("xMax", &CatacombsDraggableMatrioska::xMax)
        .Field("xMin", &CatacombsDraggableMatrioska::xMin)
        .Field("yMax", &CatacombsDraggableMatrioska::yMax)
        .Field("yMin", &CatacombsDraggableMatrioska::yMin)
        .Field("epsilonX", &CatacombsDraggableMatrioska::epsilonX)
        .Field("epsilonY", &CatacombsDraggableMatrioska::epsilonY);
}

// Null entries are skipped. The callbacks capture this, so their subscriptions are kept in
// switched and dropped in OnDestroy.
void CatacombsMatrioskaRoot::OnStart() {
    for (const auto& handle : sortedMatrioskas) {
        if (auto* doll = handle.Get()) {
            switched.push_back(doll->Switched.Subscribe([this](void*, const Engine::EventArgs&) { OnSwitched(); }));
        }
    }
}

void CatacombsMatrioskaRoot::OnDestroy() { switched.clear(); }

// Slot i must hold doll i, so both lists need the same length and order. A row holding dolls 2, 1,
// 3 fails at the first slot; swapping the first two gives 1, 2, 3 and passes.
bool CatacombsMatrioskaRoot::IsSorted() const {
    if (sortedPositions.size() != sortedMatrioskas.size()) return false;
    for (size_t i = 0; i < sortedPositions.size(); ++i) {
        const auto* slot = sortedPositions[i].Get();
        if (!slot || slot->Matrioska() != sortedMatrioskas[i].Get()) return false;
    }
    return true;
}

void CatacombsMatrioskaRoot::OnSwitched() {
    PlaySwapSound();
    if (IsSorted()) Completed.Raise(this, Engine::EventArgs{});
}

void CatacombsMatrioskaRoot::PlaySwapSound() { PlayIfSet(swapSound.Get()); }

void CatacombsMatrioskaRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsMatrioskaRoot>("CatacombsMatrioskaRoot")
        .Field("sortedPositions", &CatacombsMatrioskaRoot::sortedPositions)
        .Field("sortedMatrioskas", &CatacombsMatrioskaRoot::sortedMatrioskas)
        .Field("swapSound", &CatacombsMatrioskaRoot::swapSound);
}

void CatacombsMatrioskaCheckpoint::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    if (auto* owner = GetComponent<CatacombsMatrioskaRoot>()) {
        completed = owner->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnCompleted(); });
    } else {
        WarnInert(*this, "dolls root on its object");
    }
}

// An animation cut off by destruction does not get to FinishAnimation, so the transaction is
// closed here instead.
void CatacombsMatrioskaCheckpoint::OnDestroy() {
    completed.Reset();
    animationTransaction.FinishIfOpen();
}

void CatacombsMatrioskaCheckpoint::BufferedOnStart() {
    if (StoredValue::Has(CurrentEnvironmentStorage(), ENV_KEY)) StartAnimation();
}

void CatacombsMatrioskaCheckpoint::OnCompleted() {
    if (isAnimating) return;
    // Stored before the trigger is set, so the key is already there if the animation is
    // interrupted.
    SetStateToEnvironment();
    StartAnimation();
}

void CatacombsMatrioskaCheckpoint::SetStateToEnvironment() {
    if (auto* storage = CurrentEnvironmentStorage()) storage->Set(ENV_KEY, BegunValue);
}

void CatacombsMatrioskaCheckpoint::StartAnimation() {
    auto* animator = RequireAnimator(*this);
    // Without its animator the clamp would never end and free the player's input.
    if (!animator || isAnimating) return;
    // Keeps a second completion from opening the transaction again until FinishAnimation clears
    // the flag.
    isAnimating = true;
    animator->SetTrigger("ClampUp");
    animationTransaction.Open();
}

void CatacombsMatrioskaCheckpoint::FinishAnimation() {
    services.Reach(checkpoint);
    isAnimating = false;
    animationTransaction.Finish();
}

void CatacombsMatrioskaCheckpoint::PlayOpenSound() { PlayIfSet(openSound.Get()); }
void CatacombsMatrioskaCheckpoint::PlayPlaceSound() { PlayIfSet(placeSound.Get()); }
void CatacombsMatrioskaCheckpoint::PlayScratchSound() { PlayIfSet(woodScratch.Get()); }

void CatacombsMatrioskaCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    // The clip's animation events call the methods by these strings, so a renamed string must be
    // changed in the clip too.
    registry.Register<CatacombsMatrioskaCheckpoint, BufferedMonoBehaviour>("CatacombsMatrioskaCheckpoint")
        .Field("checkpointName", &CatacombsMatrioskaCheckpoint::checkpointName)
        .Field("openSound", &CatacombsMatrioskaCheckpoint::openSound)
        .Field("placeSound", &CatacombsMatrioskaCheckpoint::placeSound)
        .Field("woodScratch", &CatacombsMatrioskaCheckpoint::woodScratch)
        .Method("FinishAnimation", &CatacombsMatrioskaCheckpoint::FinishAnimation)
        .Method("PlayOpenSound", &CatacombsMatrioskaCheckpoint::PlayOpenSound)
        .Method("PlayPlaceSound", &CatacombsMatrioskaCheckpoint::PlayPlaceSound)
        .Method("PlayScratchSound", &CatacombsMatrioskaCheckpoint::PlayScratchSound);
}

}  // namespace Game
