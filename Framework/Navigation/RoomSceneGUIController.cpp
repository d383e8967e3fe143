/*
 * Builds the navigation arrows once, at start, from the neighbours of the room scene that is
 * current at that moment. Each neighbour is paired with its own template, instantiated under the
 * common parent and given its target through the arrow's RoomSceneNavigator. Later changes of the
 * current scene are not followed here.
 */
#include "Framework/Navigation/RoomSceneGUIController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Navigation/RoomSceneNavigator.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

void RoomSceneGUIController::OnStart() {
    const std::shared_ptr<RoomScene> roomScene = GameController::Instance().CurrentRoomScene();
    // Without a room scene there are no neighbours to ask for, so no arrow is placed.
    if (!roomScene) {
        Engine::Log::Warning(std::string(NoRoomSceneWarning) + Engine::World::Current().ActiveSceneName());
        return;
    }
    InstantiateDefaultNavigationButton(roomScene->Left(), leftNavigationButton);
    InstantiateDefaultNavigationButton(roomScene->Right(), rightNavigationButton);
    InstantiateDefaultNavigationButton(roomScene->Top(), topNavigationButton);
    InstantiateDefaultNavigationButton(roomScene->Bottom(), bottomNavigationButton);
}

void RoomSceneGUIController::InstantiateDefaultNavigationButton(const std::shared_ptr<RoomScene>& room,
                                                                const std::shared_ptr<Engine::Template>& component) {
    // A side without a neighbour is normal and gets no arrow and no warning; only a missing
    // template for an existing neighbour is reported.
    if (!room) return;
    if (!component) {
        Engine::Log::Warning("RoomSceneGUIController on \"{0}\" has no arrow template for the neighbour \"{1}\".",
                             GetGameObject().Name(), room->Name());
        return;
    }
    // A missing parent does not stop the arrow: the null handle is passed on and the warning is
    // logged once per arrow.
    if (!navigationButtonsParent) {
        Engine::Log::Warning("RoomSceneGUIController on \"{0}\" has no parent for its arrows; they are placed at the root.",
                             GetGameObject().Name());
    }
    Engine::GameObject& arrow = Engine::Instantiate(*component, navigationButtonsParent.Get());
    RoomSceneNavigator* navigator = arrow.GetComponent<RoomSceneNavigator>();
    // The copy already exists at this point and stays in the scene, but without a target.
    if (!navigator) {
        Engine::Log::Warning("The arrow template \"{0}\" has no RoomSceneNavigator.", component->Path());
        return;
    }
    // This target holds as long as the template leaves roomSceneName empty; otherwise the
    // navigator's OnStart looks up its own.
    navigator->SetTarget(room);
}

void RoomSceneGUIController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RoomSceneGUIController>("RoomSceneGUIController")
        .Field("leftNavigationButton", &RoomSceneGUIController::leftNavigationButton)
        .Field("rightNavigationButton", &RoomSceneGUIController::rightNavigationButton)
        .Field("topNavigationButton", &RoomSceneGUIController::topNavigationButton)
        .Field("bottomNavigationButton", &RoomSceneGUIController::bottomNavigationButton)
        .Field("navigationButtonsParent", &RoomSceneGUIController::navigationButtonsParent);
}

}  // namespace Game
