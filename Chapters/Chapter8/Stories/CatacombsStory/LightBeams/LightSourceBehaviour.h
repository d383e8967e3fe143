#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class LineRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class LightSourceBehaviour;
class SoundManager;

// A place a light source can aim at: a point, and the source a beam aimed there lights, if any.
struct LightDestination {
    Engine::Handle<LightSourceBehaviour> DestinationBehaviour;
    Engine::Handle<Engine::GameObject> transform;

    Engine::Vector3 Position() const;
};

// The editor record of one light source of the puzzle.
struct LightSourceData {
    Engine::Handle<LightSourceBehaviour> Source;
    std::vector<LightDestination> Destinations;
    int InitialDestination = 0;
    std::string RequiredCheckpoint;
    bool IsRoot = false;
};

// One light source: a beam from itself to its current destination, and a sprite turned to face it.
// A tap raises Clicked; Move turns it to its next destination over a short time.
class LightSourceBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::LineRenderer> line;
    Engine::Handle<Engine::GameObject> spriteParent;
    // May be empty.
    Engine::Handle<SoundManager> sound;

    Engine::Event<Engine::EventArgs> Clicked;
    Engine::Event<Engine::EventArgs> StartedMoving;
    Engine::Event<Engine::EventArgs> FinishedMoving;

    const LightSourceData& Data() const { return data; }
    int CurrentDestinationIndex() const { return currentDestinationIndex; }
    const LightDestination* CurrentDestination() const;
    bool IsMoving() const { return isMoving; }
    bool LightEnabled() const;
    void SetLightEnabled(bool value);
    Engine::Vector3 LineHead() const;
    void SetLineHead(const Engine::Vector3& value);

    void Initialize(const LightSourceData& record);
    void Move(float transitionTime);
    void SolveNotFinal();
    void SolveFinal(const Engine::GameObject* finalDestination);

    static Engine::Vector3 AdjustedZ(Engine::Vector3 v);

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Turn(float transitionTime);
    // The rotation of spriteParent that faces the destination.
    Engine::Quaternion RotationFacing(const LightDestination& destination) const;
    void AimAt(size_t index);

    LightSourceData data;
    bool initialized = false;
    int currentDestinationIndex = -1;
    bool isMoving = false;
    Engine::Vector3 left{1, 0, 0};
    Engine::Quaternion authoredRotation = Engine::Quaternion::Identity();
};

}  // namespace Game
