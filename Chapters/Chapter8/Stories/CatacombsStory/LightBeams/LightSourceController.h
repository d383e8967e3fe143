#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceBehaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CheckpointService;
class PlayerProgressService;
class SoundManager;

// The light puzzle: light starts at the root source and passes along the sources' aims to every
// available source it reaches; the final source lit and aimed at the final destination, with the
// final checkpoint solvable, plays "JustSolved" and reaches the checkpoint at its end.
class LightSourceController : public Engine::Component {
public:
    static constexpr float TurnTime = 0.5f;

    std::vector<LightSourceData> sources;
    Engine::Handle<LightSourceBehaviour> finalSource;
    Engine::Handle<Engine::GameObject> finalDestination;
    std::string finalCheckpointName;
    // May be empty.
    Engine::Handle<SoundManager> openSound;

    bool Solved() const { return solved; }

    void UnderstandInitialState();
    void InitializeSolved();
    void InitializeSolvable();
    void ComputeVisibility(const LightSourceBehaviour* justDisconnected);
    bool IsSourceAvailable(const LightSourceBehaviour& source) const;
    bool CanMoveSource(const LightSourceBehaviour& source) const;
    void CheckIfSolved();
    void FinishSolvedAnimation();
    void PlayOpenSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LightSourceBehaviour_Clicked(LightSourceBehaviour& source);
    void LightSourceBehaviour_StartedMoving(LightSourceBehaviour& source);
    void LightSourceBehaviour_Moved(LightSourceBehaviour& source);
    void PlayerProgressService_CheckpointsReachedChange();

    std::set<const LightSourceBehaviour*> moving;
    bool solved = false;
    Engine::Animator* animator = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    HeldAnimationTransaction animTransaction;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Game
