/*
 * Runs a board of fuses that are dragged between slots until each one sits in its correct slot.
 * Fuses and slots report their start to two dependency groups, and when both are complete the
 * controller puts each fuse into its stored, scene or solved slot and unlocks it if the board is
 * unsolved. A drag then runs through pointer down, held and up; the release raises an event on
 * which the controller snaps the fuse to a slot and tests for the win. IsOccupied on the slots is
 * the shared state that restoring and snapping both rely on, and SetPosition keeps it in step with
 * the fuse's own slot handle.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorFuses.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <limits>

namespace Game {

namespace {

constexpr const char* FuseBoardKind = "fuse board";
// A held fuse is drawn at this order until it is released; it has to be higher than the orders of
// the board's sprites for the fuse to pass over them.
constexpr int DraggedSortingOrder = 200;

}  // namespace

// Needs `occupied` to be at least as long as `slots`, since both are read with the same index. The
// distance includes z, so a depth gap between fuse and slot uses up part of `epsilon`.
int GeneratorFuseRules::NearestFreeSlot(const std::vector<Engine::Vector3>& slots, const std::vector<bool>& occupied,
                                        const Engine::Vector3& at, float epsilon) {
    int candidate = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < slots.size(); ++i) {
        const float distance = (slots[i] - at).Magnitude();
        // The first `<=` lets a later slot win a tie, and the second makes `epsilon` inclusive.
        // With slots at x = 0 and x = 2, a drop at x = 1 and epsilon 1.5, both distances are 1:
        // index 0 is taken first, then index 1 replaces it. With epsilon 0.5 neither passes and
        // the result is -1.
        if (distance <= best && distance <= epsilon && !occupied[i]) {
            candidate = static_cast<int>(i);
            best = distance;
        }
    }
    return candidate;
}

void GeneratorFusePositionBehaviour::OnStart() {
    // The controller collects the same IdOf values from its children, so this slot must sit below
    // the controller to be counted in its group.
    auto* controller = GetComponentInParent<GeneratorFuseControllerBehaviour>();
    if (auto group = DesertGroups::Get(controller, GeneratorFuseControllerBehaviour::PositionsLoaded, *this,
                                       FuseBoardKind))
        group->CompleteDependency(DesertGroups::IdOf(*this));
}

void GeneratorFusePositionBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneratorFusePositionBehaviour>("GeneratorFusePositionBehaviour")
        .Field("positionId", &GeneratorFusePositionBehaviour::positionId);
}

void GeneratorFuseBehaviour::OnStart() {
    services = DesertServices::Take();
    // The scene's id has to be saved before the next line overwrites initialPositionId with the
    // stored one; RestoredSlot falls back on it when the stored slot cannot be used.
    sceneInitialPositionId = initialPositionId;
    initialPositionId = StoredValue::Text(services.environment, environmentLabel).value_or(initialPositionId);
    auto* controller = GetComponentInParent<GeneratorFuseControllerBehaviour>();
    // Reported only after the stored id is loaded, because completing the group can lead to
    // UnderstandInitialState, which reads InitialPositionId.
    if (auto group = DesertGroups::Get(controller, GeneratorFuseControllerBehaviour::FusesLoaded, *this, FuseBoardKind))
        group->CompleteDependency(DesertGroups::IdOf(*this));
}

void GeneratorFuseBehaviour::SetPosition(GeneratorFusePositionBehaviour& slot) {
    // The old slot is freed before the new one is occupied. When a fuse goes back to its own slot
    // both are the same object, and the reverse order would leave that slot marked free with a
    // fuse in it.
    if (auto* previous = position.Get()) previous->IsOccupied = false;
    GetTransform().SetPosition(slot.GetTransform().Position());
    position = slot;
    services.Store(environmentLabel, slot.PositionId());
    slot.IsOccupied = true;
}

void GeneratorFuseBehaviour::SetSortingOrder(int order) const {
    if (auto* renderer = sprite.Get()) renderer->SetSortingOrder(order);
}

void GeneratorFuseBehaviour::OnPointerDown() {
    if (!IsInteractable || !drag.Begin(GetTransform(), Engine::Input::PointerPosition())) return;
    // The order must be read before it is raised, or the release would restore the dragging order.
    if (const auto* renderer = sprite.Get()) restingSortingOrder = renderer->SortingOrder();
    SetSortingOrder(DraggedSortingOrder);
}

void GeneratorFuseBehaviour::OnPointerHeld() {
    if (!IsInteractable || !drag.Active()) return;
    // Both bounds get the fuse's current z, so the drag is limited in x and y and the z values of
    // minBound and maxBound play no part.
    const float z = GetTransform().Position().z;
    GetTransform().SetPosition(
        drag.Follow(Engine::Input::PointerPosition(), {minBound.x, minBound.y, z}, {maxBound.x, maxBound.y, z}));
}

void GeneratorFuseBehaviour::OnPointerUp() {
    // Only a press the fuse took ends in a release (a locked fuse stays where it is).
    if (!drag.Active()) return;
    drag.End();
    // Back to the scene's own order: a fixed 0 would put the fuse under the panel and its slots.
    SetSortingOrder(restingSortingOrder);
    // Raised last, with the drag ended and the sorting order restored, because the controller's
    // handler moves the fuse and may change the scene.
    Released.Raise(this, {});
}

void GeneratorFuseBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneratorFuseBehaviour>("GeneratorFuseBehaviour")
        .Field("initialPositionId", &GeneratorFuseBehaviour::initialPositionId)
        .Field("correctPositionId", &GeneratorFuseBehaviour::correctPositionId)
        .Field("environmentLabel", &GeneratorFuseBehaviour::environmentLabel)
        .Field("minBound", &GeneratorFuseBehaviour::minBound)
        .Field("maxBound", &GeneratorFuseBehaviour::maxBound)
        .Field("sprite", &GeneratorFuseBehaviour::sprite);
}

// Collects the children and tells both groups which ids to wait for. The fuses stay locked until
// the barrier over the two groups completes, since IsInteractable starts false and is set only in
// UnderstandInitialState.
void GeneratorFuseControllerBehaviour::OnStart() {
    services = DesertServices::Take();
    std::vector<DependencyId> fuseIds;
    for (auto* fuse : GetGameObject().GetComponentsInChildren<GeneratorFuseBehaviour>()) {
        fuses.emplace_back(*fuse);
        fuseIds.push_back(DesertGroups::IdOf(*fuse));
    }
    std::vector<DependencyId> slotIds;
    for (auto* slot : GetGameObject().GetComponentsInChildren<GeneratorFusePositionBehaviour>()) {
        if (!positions.emplace(slot->PositionId(), *slot).second) {
            Engine::Log::Warning("Fuse board \"{0}\" has two slots \"{1}\"; the second is not used.",
                                 GetGameObject().Name(), slot->PositionId());
        } else {
            slots.emplace_back(*slot);
        }
        // A slot with a duplicate id is left out of `positions` and `slots` but still listed here,
        // because its own OnStart completes a dependency in the group like that of the others.
        slotIds.push_back(DesertGroups::IdOf(*slot));
    }
    fusesLoaded = DesertGroups::Get(this, FusesLoaded, *this, FuseBoardKind);
    positionsLoaded = DesertGroups::Get(this, PositionsLoaded, *this, FuseBoardKind);
    if (!fusesLoaded || !positionsLoaded) return;
    fusesLoaded->Initialize(fuseIds);
    positionsLoaded->Initialize(slotIds);
    allLoaded = std::make_unique<DependencyManager::Barrier>(
        std::vector<std::shared_ptr<DependencyManager>>{fusesLoaded, positionsLoaded});
    subscriptions.Add(
        allLoaded->Completed.Subscribe([this](void*, const Engine::EventArgs&) { UnderstandInitialState(); }));
}

// Returns nullptr both for an unknown id and for a slot whose handle no longer resolves, so
// callers need just one check.
GeneratorFusePositionBehaviour* GeneratorFuseControllerBehaviour::Slot(const std::string& id) const {
    const auto found = positions.find(id);
    return found == positions.end() ? nullptr : found->second.Get();
}

// Depends on IsOccupied as left by the fuses placed before this one. If a fuse has "B" stored, its
// scene slot is "A" and an earlier fuse already took "B", it gets "A"; if "A" is taken too, it
// gets the first free entry of `slots`.
GeneratorFusePositionBehaviour* GeneratorFuseControllerBehaviour::RestoredSlot(const GeneratorFuseBehaviour& fuse,
                                                                               const std::string& id) {
    const std::string& name = fuse.GetGameObject().Name();
    auto* slot = Slot(id);
    if (slot && !slot->IsOccupied) return slot;
    auto* sceneSlot = Slot(fuse.SceneInitialPositionId());
    if (sceneSlot && !sceneSlot->IsOccupied) {
        Engine::Log::Warning("Fuse \"{0}\" cannot go into slot \"{1}\" ({2}); it goes into its slot \"{3}\".", name, id,
                             slot ? "taken by another fuse" : "no such slot", fuse.SceneInitialPositionId());
        return sceneSlot;
    }
    for (const auto& handle : slots) {
        if (auto* free = handle.Get(); free && !free->IsOccupied) {
            Engine::Log::Warning("Fuse \"{0}\" cannot go into slot \"{1}\" nor \"{2}\"; it goes into slot \"{3}\".",
                                 name, id, fuse.SceneInitialPositionId(), free->PositionId());
            return free;
        }
    }
    Engine::Log::Warning("Fuse \"{0}\" finds no free slot; it stays where it is.", name);
    return nullptr;
}

// Places the fuses one by one, so an earlier fuse has first claim on a slot that two of them name.
// On a solved board they go to their correct slots and remain locked, with no release handler.
void GeneratorFuseControllerBehaviour::UnderstandInitialState() {
    const bool solved = services.HasReached(checkpointName);
    for (const auto& handle : fuses) {
        auto* fuse = handle.Get();
        if (!fuse) continue;
        const std::string& id = solved ? fuse->CorrectPositionId() : fuse->InitialPositionId();
        // SetPosition also stores the slot's id, so a fallback chosen here replaces the id that
        // could not be used.
        if (auto* slot = RestoredSlot(*fuse, id)) fuse->SetPosition(*slot);
        if (solved) continue;
        subscriptions.Add(fuse->Released.Subscribe([this, fuse](void*, const Engine::EventArgs&) { Fuse_Released(*fuse); }));
        fuse->IsInteractable = true;
    }
}

// A dragged fuse still occupies the slot it came from, so that slot is never a candidate. Dropped
// near it, or far from any free slot, the fuse gets -1 and returns there without a sound.
void GeneratorFuseControllerBehaviour::Fuse_Released(GeneratorFuseBehaviour& fuse) {
    std::vector<Engine::Vector3> places;
    std::vector<bool> occupied;
    for (const auto& handle : slots) {
        const auto* slot = handle.Get();
        // An entry is added even for a slot that is gone, which keeps the indices equal to those
        // in `slots`. It is marked occupied, so its zero position cannot be chosen.
        places.push_back(slot ? slot->GetTransform().Position() : Engine::Vector3{});
        occupied.push_back(!slot || slot->IsOccupied);
    }
    const int chosen = GeneratorFuseRules::NearestFreeSlot(places, occupied, fuse.GetTransform().Position(), epsilon);
    if (chosen >= 0) PlayFuseSound();
    auto* target = chosen >= 0 ? slots[static_cast<size_t>(chosen)].Get() : fuse.Position();
    // The target is null when the fuse was never given a slot and none is in reach; it then stays
    // where it was dropped.
    if (target) fuse.SetPosition(*target);
    CheckWin();
}

void GeneratorFuseControllerBehaviour::CheckWin() {
    for (const auto& handle : fuses) {
        const auto* fuse = handle.Get();
        if (!fuse) continue;
        // A fuse without a slot counts as misplaced, so the board cannot be won while one lies
        // loose.
        if (!fuse->Position() || fuse->Position()->PositionId() != fuse->CorrectPositionId()) return;
    }
    // Keeps the checkpoint and the scene change from being triggered a second time.
    if (services.HasReached(checkpointName)) return;
    services.Reach(checkpointName, *this);
    for (const auto& handle : fuses) {
        if (auto* fuse = handle.Get()) fuse->IsInteractable = false;
    }
    ChangeToRoomScene(targetSceneName, *this);
}

void GeneratorFuseControllerBehaviour::PlayFuseSound() {
    if (auto* sound = fuseSound.Get()) sound->PlaySound();
}

// The handlers capture `this`, so they must be dropped before the controller goes away.
void GeneratorFuseControllerBehaviour::OnDestroy() { subscriptions.Clear(); }

void GeneratorFuseControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneratorFuseControllerBehaviour>("GeneratorFuseControllerBehaviour")
        .Field("epsilon", &GeneratorFuseControllerBehaviour::epsilon)
        .Field("checkpointName", &GeneratorFuseControllerBehaviour::checkpointName)
        .Field("targetSceneName", &GeneratorFuseControllerBehaviour::targetSceneName)
        .Field("fuseSound", &GeneratorFuseControllerBehaviour::fuseSound)
        .Method("PlayFuseSound", &GeneratorFuseControllerBehaviour::PlayFuseSound);
}

}  // namespace Game
