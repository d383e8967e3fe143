#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class SoundManager;

// A branch with a bat on it, once the bat before it has flown (something stored under
// previousKey). A tap shakes it once ("Shake", under an animation transaction; "DONE" stored under
// currentKey as it starts); the shake's end shows the pickup it drops, which stays shown on every
// later visit.
class TempleBatBranch : public Engine::Component {
public:
    static constexpr const char* ShakeTrigger = "Shake";
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* DoneValue = "DONE";

    // Editor fields (the sounds may be empty).
    Engine::Handle<Engine::SpriteRenderer> batSprite;
    std::string previousKey;
    std::string currentKey;
    Engine::Handle<Engine::ParticleSystem> leavesPS;
    Engine::Handle<SoundManager> rustleSound;
    Engine::Handle<SoundManager> impactSound;
    Engine::Handle<Engine::GameObject> shellPickupConditional;

    bool IsAlive() const { return isAlive; }
    bool IsAnimating() const { return isAnimating; }

    void EnableBat(bool value);
    void EnableConditional(bool value);

    // Animation events.
    void FinishAnimation();
    void PlayRustleSound();
    void PlayImpactSound();
    void EmitLeaves();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Stored(const std::string& key) const;

    EnvironmentStorage* environmentStorage = nullptr;
    bool isAlive = false;
    bool isAnimating = false;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
