#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The texts of the reset confirmation, set once from the hub's texts when it starts.
class ResetPopUpBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::string questionResetKey;
    Engine::Handle<Engine::Text> questionResetText;
    std::string resetKey;
    Engine::Handle<Engine::Text> resetText;
    std::string backKey;
    Engine::Handle<Engine::Text> backText;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
