/*
 * Passes one type registry to the interaction components. Each class describes its own fields and
 * methods in a static RegisterType, so this list only decides which classes are included, and a
 * new component needs a call here to join them.
 */
#include "Framework/Interaction/InteractionTypes.h"

#include "Framework/Interaction/BasicPickupBehaviour.h"
#include "Framework/Interaction/DroppedItemBehaviour.h"
#include "Framework/Interaction/GenericBlinkingBehaviour.h"
#include "Framework/Interaction/ItemPlacedBehaviour.h"
#include "Framework/Interaction/RunAnimationOnceBehaviour.h"
#include "Framework/Interaction/RunAnimationOnceReachCheckpointBehaviour.h"
#include "Framework/Interaction/StartTriggerAnimationBehaviour.h"
#include "Framework/Interaction/StoryFinalReward.h"
#include "Framework/Interaction/TriggerAnimatorBehaviour.h"
#include "Framework/Interaction/TriggerEnvironmentBehaviour.h"
#include "Framework/Interaction/UseItemReachCheckpointBehaviour.h"

namespace Game {

void RegisterInteractionTypes(Engine::TypeRegistry& registry) {
    UseItemReachCheckpointBehaviour::RegisterType(registry);
    ItemPlacedBehaviour::RegisterType(registry);
    // Has no include of its own above, because it is declared along with ItemPlacedBehaviour.
    ItemsPlacedBehaviour::RegisterType(registry);
    // Registers only the drag switch and the limits; snap positions and MouseUp listeners have to
    // be set from code.
    DroppedItemBehaviour::RegisterType(registry);
    RunAnimationOnceBehaviour::RegisterType(registry);
    RunAnimationOnceReachCheckpointBehaviour::RegisterType(registry);
    StartTriggerAnimationBehaviour::RegisterType(registry);
    TriggerAnimatorBehaviour::RegisterType(registry);
    TriggerEnvironmentBehaviour::RegisterType(registry);
    // Its FinishAnimation must stay registered by name, since the animation event that ends a
    // pickup calls it.
    BasicPickupBehaviour::RegisterType(registry);
    StoryFinalReward::RegisterType(registry);
    GenericBlinkingBehaviour::RegisterType(registry);
}

}  // namespace Game
