#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A dripping tap: the drop sound plays in every frame in which the particle system on the object
// holds fewer live particles than in the frame before (a drop has hit the floor).
class CatacombsTapDrop : public Engine::Component {
public:
    // Optional.
    Engine::Handle<SoundManager> dropSound;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::ParticleSystem> particles;
    int noOfParticles = 0;
};

// The mortar's sound, played by an animation of its object (event PlaySound).
class MortarSoundPlayerBehaviour : public Engine::Component {
public:
    Engine::Handle<SoundManager> mortarSound;

    void PlaySound();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
