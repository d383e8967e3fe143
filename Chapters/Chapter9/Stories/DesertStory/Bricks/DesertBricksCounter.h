#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class DesertBricksRoot;
struct BricksCounterEventArgs;
class SoundManager;

// The strip of level numbers: it shows the stored level and slides one number per level gained
// (left) or lost (right).
class DesertBricksCounter : public Engine::Component {
public:
    Engine::Handle<DesertBricksRoot> root;
    float differenceBetweenNumbers = 0;

    int CurrentAimState() const { return currentAimState; }

    void OnStateChanged(const BricksCounterEventArgs& args);
    void OnStart() override;
    void OnUpdate() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int currentAimState = 1;
    int difference = 0;
    Engine::Vector3 positionAfterEnv;
    Engine::Subscription stateChanged;
};

// Reaches the wall's checkpoint from the events of the final clip.
class DesertBricksCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    Engine::Handle<SoundManager> wallSound;  // optional

    // Animation events.
    void StartTransaction();
    void FinishTransaction();
    void ReachCheckpoint();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override { animTransaction.FinishIfOpen(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
