/*
 * Decides which light sources shine, which may turn and when the puzzle is solved. At start it
 * either poses the finished puzzle or subscribes to taps, turns and progress changes. A tap starts
 * a turn, and the turn's start and end, like each progress change, lead to ComputeVisibility,
 * which relights the chain from the root and then calls CheckIfSolved. A passing check locks the
 * sources and starts the closing animation, and FinishSolvedAnimation then reaches the checkpoint.
 * The solved flag and the moving set hold the state that gates taps.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceController.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void LightSourceController::OnStart() {
    auto& controller = GameController::Instance();
    animator = RequireAnimator(*this);
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    // Comes last because it uses the animator and progress service fetched above.
    UnderstandInitialState();
}

void LightSourceController::OnDestroy() {
    subscriptions.clear();
    animTransaction.FinishIfOpen();
}

void LightSourceController::UnderstandInitialState() {
    if (playerProgressService && playerProgressService->HasReached(finalCheckpointName)) {
        solved = true;
        InitializeSolved();
        if (animator) animator->SetTrigger("Solved");
    } else {
        solved = false;
        InitializeSolvable();
    }
}

// Makes no subscriptions, so taps change nothing. Every source is lit whatever its checkpoint.
// Initialize comes first because it turns the beam off and loads the destinations that the Solve
// calls search.
void LightSourceController::InitializeSolved() {
    for (const auto& record : sources) {
        auto* source = record.Source.Get();
        if (!source) continue;
        source->Initialize(record);
        source->SetLightEnabled(true);
        if (source == finalSource.Get()) {
            source->SolveFinal(finalDestination.Get());
        } else {
            source->SolveNotFinal();
        }
    }
}

void LightSourceController::InitializeSolvable() {
    if (playerProgressService) {
        subscriptions.push_back(playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { PlayerProgressService_CheckpointsReachedChange(); }));
    }
    for (const auto& record : sources) {
        auto* source = record.Source.Get();
        if (!source) continue;
        source->Initialize(record);
        source->SetLightEnabled(record.IsRoot);
        subscriptions.push_back(source->Clicked.Subscribe(
            [this, source](void*, const Engine::EventArgs&) { LightSourceBehaviour_Clicked(*source); }));
        subscriptions.push_back(source->FinishedMoving.Subscribe(
            [this, source](void*, const Engine::EventArgs&) { LightSourceBehaviour_Moved(*source); }));
        subscriptions.push_back(source->StartedMoving.Subscribe(
            [this, source](void*, const Engine::EventArgs&) { LightSourceBehaviour_StartedMoving(*source); }));
    }
    // Runs after the loop because the walk reads the destinations of the other sources, which must
    // be initialized by then.
    ComputeVisibility(nullptr);
}

// A source with no required checkpoint is available; with one, a missing progress service counts
// as not reached.
bool LightSourceController::IsSourceAvailable(const LightSourceBehaviour& source) const {
    const std::string& required = source.Data().RequiredCheckpoint;
    return required.empty() || (playerProgressService && playerProgressService->HasReached(required));
}

// Being lit is not asked for, so a dark source can be turned as well.
bool LightSourceController::CanMoveSource(const LightSourceBehaviour& source) const {
    return !moving.contains(&source) && IsSourceAvailable(source);
}

// If root A aims at B and B at C, all available, the three are lit. When B starts to turn, its
// index already names the next destination, so without justDisconnected that source would light
// before the beam arrives. Passing B ends the walk there: A and B stay lit, and C goes dark.
void LightSourceController::ComputeVisibility(const LightSourceBehaviour* justDisconnected) {
    LightSourceBehaviour* current = nullptr;
    for (const auto& record : sources) {
        auto* source = record.Source.Get();
        if (!source) continue;
        source->SetLightEnabled(record.IsRoot);
        // Every root is lit, but the walk starts from the last one in the list.
        if (record.IsRoot) current = source;
    }
    // Each source is passed once, so links that loop back end the walk instead of repeating it.
    std::set<const LightSourceBehaviour*> passed;
    while (current && passed.insert(current).second) {
        const auto* destination = current->CurrentDestination();
        LightSourceBehaviour* next = destination ? destination->DestinationBehaviour.Get() : nullptr;
        if (current == justDisconnected || (next && !IsSourceAvailable(*next))) next = nullptr;
        if (next) next->SetLightEnabled(true);
        current = next;
    }
    CheckIfSolved();
}

void LightSourceController::CheckIfSolved() {
    const auto* finalLight = finalSource.Get();
    if (!finalLight) return;
    const auto* destination = finalLight->CurrentDestination();
    if (!destination || destination->transform.Get() != finalDestination.Get() || !finalLight->LightEnabled()) return;
    if (!playerProgressService || playerProgressService->HasReached(finalCheckpointName)) return;
    const auto* checkpoint = FindCheckpoint(checkpointService, finalCheckpointName, *this);
    if (!checkpoint || !playerProgressService->IsSolvable(checkpoint)) return;
    // The checkpoint stays unreached while the animation plays, so a later recompute can get this
    // far again. The flag keeps the trigger and the transaction to one.
    if (!solved) {
        if (animator) animator->SetTrigger("JustSolved");
        animTransaction.Open();
    }
    solved = true;
}

// The transaction is finished even when the service or checkpoint is missing, so it does not stay
// open.
void LightSourceController::FinishSolvedAnimation() {
    if (playerProgressService) {
        if (const auto* checkpoint = FindCheckpoint(checkpointService, finalCheckpointName, *this)) {
            playerProgressService->ReachCheckpoint(checkpoint);
        }
    }
    animTransaction.Finish();
}

void LightSourceController::PlayOpenSound() { PlayIfSet(openSound.Get()); }

void LightSourceController::LightSourceBehaviour_Clicked(LightSourceBehaviour& source) {
    if (solved || !CanMoveSource(source)) return;
    // Marked until FinishedMoving arrives. Meanwhile CanMoveSource refuses taps on this source,
    // while others can still turn.
    moving.insert(&source);
    source.Move(TurnTime);
}

void LightSourceController::LightSourceBehaviour_StartedMoving(LightSourceBehaviour& source) { ComputeVisibility(&source); }

void LightSourceController::LightSourceBehaviour_Moved(LightSourceBehaviour& source) {
    moving.erase(&source);
    // With no source cut off, light can pass on to the new destination.
    ComputeVisibility(nullptr);
}

// A newly reached checkpoint can make a source available or the final checkpoint solvable, so both
// are worked out again.
void LightSourceController::PlayerProgressService_CheckpointsReachedChange() { ComputeVisibility(nullptr); }

void LightSourceController::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<LightDestination>()
        .Field("DestinationBehaviour", &LightDestination::DestinationBehaviour)
        .Field("transform", &LightDestination::transform);
    // The source handle is registered as "LightSourceBehaviour", not under its member name, so
    // renaming the member must leave this string alone.
    registry.RegisterRecord<LightSourceData>()
        .Field("LightSourceBehaviour", &LightSourceData::Source)
        .Field("Destinations", &LightSourceData::Destinations)
        .Field("InitialDestination", &LightSourceData::InitialDestination)
        .Field("RequiredCheckpoint", &LightSourceData::RequiredCheckpoint)
        .Field("IsRoot", &LightSourceData::IsRoot);
    registry.Register<LightSourceController>("LightSourceController")
        .Field("sources", &LightSourceController::sources)
        .Field("finalSource", &LightSourceController::finalSource)
        .Field("finalDestination", &LightSourceController::finalDestination)
        .Field("finalCheckpointName", &LightSourceController::finalCheckpointName)
        .Field("openSound", &LightSourceController::openSound)
        .Method("FinishSolvedAnimation", &LightSourceController::FinishSolvedAnimation)
        .Method("PlayOpenSound", &LightSourceController::PlayOpenSound);
}

}  // namespace Game
