#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
class LineRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HomeMosquitoCheckpoint;
class HomeMosquitoMovement;
class SoundManager;

// The frog of the mosquito close-up: it opens its mouth, shoots its tongue at the tapped
// mosquito, pulls it in, eats it and closes its mouth.
class HomeFrogEatsMosquito : public Engine::Component {
public:
    float catchTime = 0.4f;
    float dragTime = 0.4f;
    float mouthTime = 0.2f;
    Engine::Handle<Engine::GameObject> startPoint;
    Engine::Handle<Engine::GameObject> targetPoint;
    float mouthDegrees = 30;
    Engine::Handle<Engine::GameObject> mouthPoint;
    // May be empty.
    Engine::Handle<SoundManager> eatSound;

    bool IsAnimating() const { return isAnimating; }

    void OnStart() override;
    void OnDestroy() override { pressed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Eat(Engine::Handle<HomeMosquitoMovement> mosquito);
    Engine::Sequence TurnMouth(bool opening);
    // The tongue's tip at the fraction of the way from the root to the mosquito.
    Engine::Vector3 TipPosition(const Engine::Vector3& mosquito, float factor) const;
    void SetTip(const Engine::Vector3& position);

    Engine::Handle<Engine::LineRenderer> tongue;
    Engine::Subscription pressed;
    bool isAnimating = false;
};

}  // namespace Game
