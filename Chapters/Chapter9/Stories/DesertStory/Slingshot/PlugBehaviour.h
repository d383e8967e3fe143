#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class LineRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A cable: its line runs from its own object to `head`, following both every frame.
class PlugBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> head;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::LineRenderer> line;
};

}  // namespace Game
