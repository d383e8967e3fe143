/*
 * Follows the player's progress through an ordered list of blocks. It subscribes to the blocks
 * under one parent at start, compares the pressed object with the expected one, and either
 * advances, restarts or raises Completed. Blocks are sunk by setting their flags; they do the
 * moving in their own updates.
 */
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceBlock.h"

namespace Game {

void ChoosingTheSequenceRoot::OnStart() {
    if (correctOrderedButtons.empty())
        Engine::Log::Warning("Sequence puzzle {0} has no order of blocks; no press can be right.",
                             GetGameObject().Name());
    // Done before the parent check, so the expected block is set even when no presses can be
    // heard.
    RestartOrder();
    auto* parent = buttons.Get();
    if (!parent) {
        Engine::Log::Warning("Sequence puzzle {0} has no parent of blocks; presses are not judged.",
                             GetGameObject().Name());
        return;
    }
    auto& parentTransform = parent->GetTransform();
    for (size_t i = 0; i < parentTransform.ChildCount(); ++i) {
        auto* block = parentTransform.GetChild(i).GetGameObject().GetComponent<ChoosingTheSequenceBlock>();
        if (!block) continue;
        subscriptions.Add(block->Pressed.Subscribe(
            [this](void* sender, const ChoosingTheSequenceEventArgs& e) { OnPressed(sender, e); }));
    }
}

void ChoosingTheSequenceRoot::OnDestroy() { subscriptions.Clear(); }

// For the order A, B, C the index starts at 1 with A expected. Pressing A expects B with index 2,
// pressing B expects C with index 3, and pressing C finds 3 >= 3 and raises Completed. That last
// step changes no state, so C stays the expected block.
void ChoosingTheSequenceRoot::OnPressed(void*, const ChoosingTheSequenceEventArgs& e) {
    // The null test keeps an event without an object from matching an empty currentButton. A wrong
    // press is not counted as a new start, even if it hits the first block of the order.
    if (e.sceneObject == nullptr || e.sceneObject != currentButton.Get()) {
        RestartOrder();
        MoveBackAll(e);
        return;
    }
    const int count = static_cast<int>(correctOrderedButtons.size());
    if (currentButtonIndex >= count) {
        Completed.Raise(this, Engine::EventArgs{});
        return;
    }
    // Index 1 means the first block was just pressed. Blocks still up, such as the one wrongly
    // pressed before, sink now.
    if (currentButtonIndex == 1) MoveBackAll(e);
    currentButton = correctOrderedButtons[static_cast<size_t>(currentButtonIndex)];
    currentButtonIndex += 1;
}

void ChoosingTheSequenceRoot::MoveBackAll(const ChoosingTheSequenceEventArgs& e) {
    auto* parent = buttons.Get();
    if (!parent) return;
    auto& parentTransform = parent->GetTransform();
    for (size_t i = 0; i < parentTransform.ChildCount(); ++i) {
        auto& child = parentTransform.GetChild(i);
        if (&child.GetGameObject() == e.sceneObject) continue;
        if (child.GetGameObject().GetComponent<ChoosingTheSequenceBlock>()) MoveBack(child);
    }
}

void ChoosingTheSequenceRoot::MoveBack(Engine::Transform& buttonTransform) {
    auto* block = buttonTransform.GetGameObject().GetComponent<ChoosingTheSequenceBlock>();
    if (!block) return;
    // Both flags must not be set together, or the block's OnUpdate would raise and sink it in the
    // same frame.
    block->moveUp = false;
    block->moveBack = true;
}

void ChoosingTheSequenceRoot::RestartOrder() {
    currentButtonIndex = 1;
    currentButton = correctOrderedButtons.empty() ? Engine::ObjectHandle{} : correctOrderedButtons.front();
}

void ChoosingTheSequenceRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ChoosingTheSequenceRoot>("ChoosingTheSequenceRoot")
        .Field("correctOrderedButtons", &ChoosingTheSequenceRoot::correctOrderedButtons)
        .Field("buttons", &ChoosingTheSequenceRoot::buttons);
}

}  // namespace Game
