#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <memory>

namespace Engine {
class GameObject;
class ParticleSystem;
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertBricksRoot;
class SoundManager;

// An arrow in flight: it flies straight along x until it sticks in a target ("Desert Aim") or
// runs into the bar at the end of its way, where it is destroyed by its "Destroy" clip.
class DesertBricksArrow : public Engine::Component {
public:
    static constexpr const char* COLLISION_AIM_TAG = "Desert Aim";
    static constexpr const char* COLLISION_LEFT_BAR_TAG = "Desert Left Bar";
    static constexpr const char* COLLISION_RIGHT_BAR_TAG = "Desert Right Bar";

    ArrowDirection arrowDirection = ArrowDirection::GO_RIGHT;
    float speed = 0;
    Engine::Handle<Engine::ParticleSystem> destroyParticleSystem;  // optional
    Engine::Handle<Engine::ParticleSystem> trailParticleSystem;    // optional
    Engine::Handle<SoundManager> destroySound;                     // optional

    ArrowDirection Direction() const { return arrowDirection; }
    bool IsMoving() const { return isMoving; }

    // Animation events.
    void StartAnimation();
    void DestroyThis();

    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Stop();

    bool isMoving = true;
};

// The launcher: it slides between two heights by itself, and a tap fires an arrow from where it
// stands into the level shown, while no arrow is in flight.
class DesertBricksPointer : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> pointer;
    float yMin = 0;
    float yMax = 0;
    PointerState pointerState = PointerState::DOWN;
    float speed = 0;
    std::shared_ptr<Engine::Template> arrowPrefab;
    Engine::Handle<DesertBricksRoot> root;
    Engine::Handle<SoundManager> releaseSound;  // optional

    bool CanInstantiateArrow() const;
    void PlaySound();

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
