#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The fishing line, drawn from the rod's grip over its tip to the hook.
class FishingLineBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> startPosition;
    Engine::Handle<Engine::GameObject> topPosition;
    Engine::Handle<Engine::GameObject> hookPosition;
    float lineZ = -2;

    void UpdatePositions();

    void OnStart() override { UpdatePositions(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The hook or the reel of the rod: it reports a press.
class FishingClickSpotBehaviour : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Clicked;

    void OnPointerDown() override { Clicked.Raise(this, Engine::EventArgs{}); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
