/*
 * Turns a tap into a move within the current room: the navigation guard is asked first, then the
 * target is looked up by name on each tap and handed to the guard's MoveTo.
 */
#include "Framework/Navigation/BasicNavigatorBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"

namespace Game {

void BasicNavigatorBehaviour::OnPointerDown() {
    if (!NavigationGuard::Allows(NavigationGuard::Hotspot)) return;
    Room* room = GameController::Instance().CurrentRoom();
    // Hotspot leaves the target unchecked, so a missing room or unknown name is refused here, by
    // MoveTo's own null test.
    NavigationGuard::MoveTo(room ? room->FindSceneByName(targetSceneName) : nullptr);
}

void BasicNavigatorBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BasicNavigatorBehaviour>("BasicNavigatorBehaviour")
        .Field("targetSceneName", &BasicNavigatorBehaviour::targetSceneName);
}

}  // namespace Game
