#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class GameController;

// A developer overlay: writes what the game controller holds (the place shown, the room, the
// bound story services) and the current scene file's errors into the text field on its own
// object every frame.
class DebugCanvasBehaviour : public Engine::Component {
public:
    std::string GenerateText() const;

    std::string GetSceneTypeStr() const;
    std::string GetCurrentRoomStr() const;
    std::string GetCurrentRoomSceneStr() const;
    std::string GetCheckpointServiceStr() const;
    std::string GetPlayerProgressServiceStr() const;
    std::string GetEnvironmentStorageStr() const;
    // The errors the current scene's file logged (an unknown component type, a reference to a
    // missing object...): each may leave a control dead, so a tester sees them here too.
    std::string GetSceneFileErrorsStr() const;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The controller taken before the first frame (the report also works before that).
    GameController& Controller() const;

    GameController* gc = nullptr;
    Engine::Handle<Engine::Text> text;
};

}  // namespace Game
