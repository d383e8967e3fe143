/*
 * Leaves the current room by making a freshly created hub scene current in the game controller,
 * and registers the method by name so that a button can be bound to it.
 */
#include "Framework/Navigation/BookNavigator.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

namespace Game {

void BookNavigator::Navigate() {
    GameController& controller = GameController::Instance();
    // Having no current room is taken to mean that the change has already happened.
    if (!controller.CurrentRoom()) {
        Engine::Log::Warning(AlreadyChangedWarning);
        return;
    }
    controller.SetCurrentScene(std::make_shared<PictureNavigatorScene>());
}

void BookNavigator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BookNavigator>("BookNavigator").Method("Navigate", &BookNavigator::Navigate);
}

}  // namespace Game
