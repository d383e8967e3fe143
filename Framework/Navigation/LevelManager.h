#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Creates the rooms and the game controller before its first frame, if nothing has yet.
class LevelManager : public Engine::Component {
public:
    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
