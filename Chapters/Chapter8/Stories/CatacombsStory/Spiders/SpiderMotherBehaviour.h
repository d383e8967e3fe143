#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SpiderPositioningBehaviour;

// The big spider: it drops once the spiders' checkpoint is reached and climbs back once the
// pickup checkpoint is reached. Each move stores its marker at its end, so it plays once; one cut
// short by leaving the scene plays again next time.
class SpiderMotherBehaviour : public Engine::Component {
public:
    enum class SpiderMotherState { UP = 0, DROPPING = 1, DOWN = 2, CLIMBING = 3, DONE = 4 };

    static constexpr const char* DroppedValue = "Dropped";
    static constexpr const char* ClimbedValue = "Climbed";

    Engine::Handle<SpiderPositioningBehaviour> positioning;
    std::string envDropAnimPlayed;
    std::string envClimbedAnimPlayed;
    std::string spidersCheckpointName;
    std::string pickupCheckpointName;
    float topY = 0;
    float downY = 0;
    float dropTime = 1;

    SpiderMotherState State() const { return state; }

    void UnderstandInitialState();
    void AknwoledgeInitialState();
    void PlayerProgressService_CheckpointsReachedChange();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence MoveTo(float time, float targetY, SpiderMotherState nextState, std::string envKey, std::string envValue);
    void StartDrop();
    void StartClimb();
    void SetY(float value) const;
    float Y() const;

    StoryProgressBinding story;
    SpiderMotherState state = SpiderMotherState::UP;
};

// Copies the web's animated value into its sprite's own material ("_Value") whenever it changes.
class SpiderWebShaderController : public Engine::Component {
public:
    static constexpr const char* MaterialValue = "_Value";

    float shaderValue = 0;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float oldShaderValue = 0;
    bool initialized = false;
};

}  // namespace Game
