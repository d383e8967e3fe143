#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HomeTetrisHoneyRoot;

// The honey board's reset button, allowed while every shape is below the reset line; also the
// one that signals a loss.
class HomeTetrisReset : public Engine::Component {
public:
    Engine::Handle<HomeTetrisHoneyRoot> root;
    // Its world height is the reset line.
    Engine::Handle<Engine::GameObject> loseThreshold;

    Engine::Event<Engine::EventArgs> Reset;
    Engine::Event<Engine::EventArgs> Lost;

    void ResetPuzzle() { Lost.Raise(this, Engine::EventArgs{}); }

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
