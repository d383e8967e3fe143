#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct Checkpoint;
class SoundManager;

// The wax melting off the ring over the lit fire: shown, it plays `startTrigger` under an
// animation transaction; the clip's end (FinishAnimation) reaches the checkpoint. The clip's spark
// events each burst `sparksPerBurst` particles.
class TempleRingIsMeltingSolvable : public BufferedMonoBehaviour {
public:
    static constexpr int sparksPerBurst = 7;

    // Editor fields (the sounds and sparks may be empty).
    std::string startTrigger = "Start";
    std::string checkpointName;
    Engine::Handle<SoundManager> sinkSound;
    Engine::Handle<SoundManager> dripSound;
    Engine::Handle<Engine::ParticleSystem> sparks1;
    Engine::Handle<Engine::ParticleSystem> sparks2;

    bool IsAnimating() const { return animationTransaction.IsOpen(); }

    // Animation events.
    void FinishAnimation();
    void PlaySinkSound();
    void PlayDripSound();
    void PlaySparks1();
    void PlaySparks2();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animationTransaction;
};

}  // namespace Game
