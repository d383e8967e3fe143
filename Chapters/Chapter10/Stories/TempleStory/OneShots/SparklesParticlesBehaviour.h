#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// Colours its particle system's sparkles: every frame each particle follows one of two gradients,
// picked at random, built from the four colours (so a clip that changes them shows in the next
// frame).
class SparklesParticlesBehaviour : public Engine::Component {
public:
    // Editor fields, also animated by clips.
    Engine::Color gradient1Color1 = Engine::Color::White();
    Engine::Color gradient1Color2 = Engine::Color::White();
    Engine::Color gradient2Color1 = Engine::Color::White();
    Engine::Color gradient2Color2 = Engine::Color::White();

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::ParticleSystem> particles;
};

}  // namespace Game
