/*
 * Registers the bricks' enumerations and then their components with the type registry, each
 * component through its own RegisterType.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksCounter.h"
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksRoot.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterBricksTypes(Engine::TypeRegistry& registry) {
    // The strings are the registered names, kept apart from the C++ ones, so renaming an
    // enumerator leaves its registered name as it is.
    registry.RegisterEnum<ArrowDirection>({{"GO_RIGHT", ArrowDirection::GO_RIGHT}, {"GO_LEFT", ArrowDirection::GO_LEFT}});
    registry.RegisterEnum<PointerState>({{"UP", PointerState::UP}, {"DOWN", PointerState::DOWN}});
    registry.RegisterEnum<BricksState>({{"FAIL", BricksState::FAIL}, {"SUCCESS", BricksState::SUCCESS}});
    // A new component of the wall needs its own call in this list.
    DesertBricksAimCollider::RegisterType(registry);
    DesertBricksAim::RegisterType(registry);
    DesertBricksRoot::RegisterType(registry);
    DesertBricksArrow::RegisterType(registry);
    DesertBricksPointer::RegisterType(registry);
    DesertBricksCounter::RegisterType(registry);
    DesertBricksCheckpoint::RegisterType(registry);
}

}  // namespace Game
