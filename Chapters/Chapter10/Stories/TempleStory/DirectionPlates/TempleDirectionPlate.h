#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class BoxCollider2D;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;
class TempleDirectionPlate;

struct DirectionPlateEventArgs : Engine::EventArgs {
    TempleDirectionPlate* fromPlate = nullptr;
    TempleDirectionPlate* targetPlate = nullptr;
};

// A plate of the cabin board: while it is in the chain, a tap points it at the next of its
// candidate plates. A plate with a single candidate takes one tap each time it joins the chain.
class TempleDirectionPlate : public BufferedMonoBehaviour {
public:
    // Editor fields.
    std::vector<Engine::Handle<TempleDirectionPlate>> otherDirections;
    bool isFirstPlate = false;
    Engine::Handle<SoundManager> rotateSound;

    bool CanRotate() const { return canRotate; }
    void SetCanRotate(bool value);
    int CurrentDirectionIdx() const { return currentDirectionIdx; }
    TempleDirectionPlate* CurrentPlate() const { return currentPlate.Get(); }

    Engine::Event<DirectionPlateEventArgs> Rotated;

    void PlayRotateSound();
    void SetAnimatorTrigger(const std::string& value);
    // Animation event.
    void RotateToInitialAngle();

    void BufferedOnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int currentDirectionIdx = 0;
    bool canRotate = false;
    bool wasPressed = false;
    Engine::Handle<TempleDirectionPlate> currentPlate;
    Engine::Handle<Engine::BoxCollider2D> boxCollider;
    Engine::Handle<Engine::Animator> animator;
};

// Turns the object's world rotation about z towards the target's position.
void PointAt(Engine::Component& plate, const Engine::Component& target);

}  // namespace Game
