/*
 * Runs a board of draggable blocks with a free slot to move into. On press a block notes its
 * position and the slot beneath it, while held it follows the pointer, and on release it either
 * snaps to an empty slot in reach or goes back. A snap updates the isEmpty flags, stores the
 * block's position and the freed slot, then raises Moved, on which the root plays its sound and
 * compares the blocks with their home slots. At start slots and blocks read the stored state back.
 */
#include "Puzzles/PositionSnapping/PositionObjectSnapping.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {

// Depth is left out, so a block and a slot at different z still count as near.
float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace

void PositionObjectSnapping::OnStart() {
    const auto stored = StoredValue::Text(GameController::Instance().EnvironmentStorage(), EmptySlotKey);
    if (!stored) return;
    const auto* slots = GetTransform().Parent();
    bool named = false;
    // The stored name is looked up among all sibling slots before this slot's own flag changes.
    // Were each slot to compare only itself, a name that fits none would mark every slot occupied
    // and no block could snap any more.
    for (size_t i = 0; slots && i < slots->ChildCount(); ++i) {
        const auto& slot = slots->GetChild(i).GetGameObject();
        if (slot.GetComponent<PositionObjectSnapping>() && slot.Name() == *stored) named = true;
    }
    if (named) {
        isEmpty = GetGameObject().Name() == *stored;
    } else if (slots && slots->GetChild(0).GetGameObject().GetComponent<PositionObjectSnapping>() == this) {
        // Only the slot that is the parent's first child reports, so a bad name gives one warning
        // and not one per slot.
        Engine::Log::Warning("Empty-slot board: the stored empty slot \"{0}\" is none of the slots of {1}; keeping "
                             "the scene's.",
                             *stored, slots->GetGameObject().Name());
    }
}

void PositionObjectSnapping::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PositionObjectSnapping>("PositionObjectSnapping").Field("isEmpty", &PositionObjectSnapping::isEmpty);
}

void PositionObjectSnappingBlock::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    auto& transform = GetTransform();
    if (transform.ChildCount() > 0) {
        if (auto* sprite = transform.GetChild(0).GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
            // The picture is on the block's first child, not on the block itself. Its order is
            // kept as the base for raising during a drag and for putting it back afterwards.
            spriteRenderer = *sprite;
            initialSortingOrder = sprite->SortingOrder();
        }
    }
    // The root is looked for exactly two levels up: block, holder of the blocks, root. Its epsilon
    // is copied once here, so a later change on the root does not reach the blocks.
    const auto* parent = transform.Parent();
    const auto* holder = parent ? parent->Parent() : nullptr;
    if (const auto* root = holder ? holder->GetGameObject().GetComponent<PositionObjectSnappingRoot>() : nullptr) {
        epsilon = root->epsilon;
    } else {
        Engine::Log::Warning("Empty-slot block {0} has no board root above it.", GetGameObject().Name());
    }
    if (epsilon <= 0)
        Engine::Log::Warning("Empty-slot block {0}: a snap distance of {1} reaches no slot.", GetGameObject().Name(),
                             epsilon);
    // The key is the block's own object name, so blocks need distinct names, and renaming one cuts
    // it off from its stored position.
    if (const auto position = ReadStoredPosition(environmentStorage, GetGameObject().Name(), ' '))
        transform.SetPosition(*position);
}

// Takes the first match, not the nearest: with epsilon 1 and slots at distances 0.9 and 0.2 in
// child order, the one at 0.9 is returned. A press asks with emptyOnly false, because the slot
// under a resting block is marked occupied; a release asks with true.
PositionObjectSnapping* PositionObjectSnappingBlock::SlotWithinReach(bool emptyOnly) const {
    const auto* slots = correctPositions.Get();
    if (!slots) return nullptr;
    const Engine::Vector3 position = GetTransform().Position();
    const auto& parent = slots->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        auto* slot = parent.GetChild(i).GetGameObject().GetComponent<PositionObjectSnapping>();
        if (!slot || Distance2D(position, slot->GetTransform().Position()) > epsilon) continue;
        if (!emptyOnly || slot->isEmpty) return slot;
    }
    return nullptr;
}

void PositionObjectSnappingBlock::OnPointerDown() {
    SetSortingOrder(initialSortingOrder + DragSortingRaise);
    // Read before the drag moves anything, since a release that finds no slot returns the block to
    // this exact point.
    initialPosition = GetTransform().Position();
    drag.Begin(GetTransform());
    // A drag begun on no slot leaves no slot behind.
    initialObjectSnapping = SlotWithinReach(false);
}

void PositionObjectSnappingBlock::OnPointerHeld() {
    // Without a drag target the block stays where it is for this frame.
    if (const auto target = drag.Target()) GetTransform().SetPosition(*target);
}

void PositionObjectSnappingBlock::OnPointerUp() {
    SetSortingOrder(initialSortingOrder);
    // The slot the block came from is normally still marked occupied here, so letting go over it
    // finds no match and takes the return path, with nothing stored and no Moved raised.
    auto* slot = SlotWithinReach(true);
    if (!slot) {
        GetTransform().SetPosition(initialPosition);
        return;
    }
    GetTransform().SetPosition(slot->GetTransform().Position());
    slot->isEmpty = false;
    if (auto* left = initialObjectSnapping.Get()) left->isEmpty = true;
    // Saving reads the transform, so it must follow the snap; it comes before Moved so that
    // listeners find the storage up to date.
    SavePositionToEnvironment();
    Moved.Raise(this, Engine::EventArgs{});
}

void PositionObjectSnappingBlock::SavePositionToEnvironment() {
    if (!environmentStorage) return;
    const Engine::Vector3 position = GetTransform().Position();
    // Three numbers parted by single spaces, the separator OnStart hands to ReadStoredPosition;
    // the two must change together.
    environmentStorage->Set(GetGameObject().Name(), Engine::Numbers::FormatFixed4(position.x) + " " +
                                                        Engine::Numbers::FormatFixed4(position.y) + " " +
                                                        Engine::Numbers::FormatFixed4(position.z));
    // The slot just left is the new empty one. If the drag began on no slot, the stored name stays
    // as it was.
    if (const auto* left = initialObjectSnapping.Get()) environmentStorage->Set(EmptySlotKey, left->GetGameObject().Name());
}

void PositionObjectSnappingBlock::SetSortingOrder(int order) {
    if (auto* sprite = spriteRenderer.Get()) sprite->SetSortingOrder(order);
}

void PositionObjectSnappingBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PositionObjectSnappingBlock>("PositionObjectSnappingBlock")
        .Field("correctPosition", &PositionObjectSnappingBlock::correctPosition)
        .Field("correctPositions", &PositionObjectSnappingBlock::correctPositions);
}

void PositionObjectSnappingRoot::OnStart() {
    const auto* blocks = wrongPositions.Get();
    if (!blocks) {
        Engine::Log::Warning("Empty-slot board {0} has no blocks.", GetGameObject().Name());
        return;
    }
    // Only direct children of the blocks object are subscribed to, and only those present at this
    // moment; a block added later would not be heard.
    const auto& parent = blocks->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        if (auto* block = parent.GetChild(i).GetGameObject().GetComponent<PositionObjectSnappingBlock>())
            subscriptions.Add(block->Moved.Subscribe([this](void*, const Engine::EventArgs&) { OnMoved(); }));
    }
}

// The handlers capture this, so they must not outlive the root.
void PositionObjectSnappingRoot::OnDestroy() { subscriptions.Clear(); }

void PositionObjectSnappingRoot::PlayMoveSound() {
    if (auto* sound = moveSound.Get()) sound->PlaySound();
}

// The sound comes first and so plays for each snap, solved or not. The first block found away from
// home ends the test.
void PositionObjectSnappingRoot::OnMoved() {
    PlayMoveSound();
    const auto* blocks = wrongPositions.Get();
    if (!blocks) return;
    const auto& parent = blocks->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        const auto& object = parent.GetChild(i).GetGameObject();
        const auto* block = object.GetComponent<PositionObjectSnappingBlock>();
        if (!block) continue;
        const auto* home = block->correctPosition.Get();
        // A block whose home slot is unset or gone keeps the board unsolved. With epsilon 0.5 a
        // block 0.4 from home passes and one at 0.6 does not.
        if (!home || Distance2D(object.GetTransform().Position(), home->GetTransform().Position()) > epsilon) return;
    }
    Completed.Raise(this, Engine::EventArgs{});
}

void PositionObjectSnappingRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PositionObjectSnappingRoot>("PositionObjectSnappingRoot")
        .Field("epsilon", &PositionObjectSnappingRoot::epsilon)
        .Field("wrongPositions", &PositionObjectSnappingRoot::wrongPositions)
        .Field("moveSound", &PositionObjectSnappingRoot::moveSound);
}

}  // namespace Game
