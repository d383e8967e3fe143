#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Template.h"

#include <memory>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class RoomScene;

// The room interface: before the first frame it places one arrow per neighbour of the current
// room scene (left, right, top, bottom, in this order) under navigationButtonsParent.
class RoomSceneGUIController : public Engine::Component {
public:
    static constexpr const char* NoRoomSceneWarning = "GameController.CurrentRoomScene was null on scene ";

    // Editor fields: the arrow templates (each with a RoomSceneNavigator and a button bound to
    // its Navigate) and the object the arrows are placed under.
    std::shared_ptr<Engine::Template> leftNavigationButton;
    std::shared_ptr<Engine::Template> rightNavigationButton;
    std::shared_ptr<Engine::Template> topNavigationButton;
    std::shared_ptr<Engine::Template> bottomNavigationButton;
    Engine::Handle<Engine::GameObject> navigationButtonsParent;

    // For a neighbour that exists: a copy of the arrow template under the arrows' parent, aimed at it.
    void InstantiateDefaultNavigationButton(const std::shared_ptr<RoomScene>& room,
                                            const std::shared_ptr<Engine::Template>& component);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
