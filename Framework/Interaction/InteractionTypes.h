#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the item-use components (UseItemReachCheckpointBehaviour, ItemPlacedBehaviour,
// ItemsPlacedBehaviour, DroppedItemBehaviour) and the one-shot animation behaviours
// (RunAnimationOnceBehaviour, RunAnimationOnceReachCheckpointBehaviour,
// StartTriggerAnimationBehaviour, TriggerAnimatorBehaviour, TriggerEnvironmentBehaviour,
// BasicPickupBehaviour, StoryFinalReward, GenericBlinkingBehaviour) with their editor fields and
// the methods that animation events call. Harmless to call again.
void RegisterInteractionTypes(Engine::TypeRegistry& registry);

}  // namespace Game
