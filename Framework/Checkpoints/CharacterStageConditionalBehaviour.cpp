/*
 * Creates or destroys a copy of a template as the character progress service reports one stage as
 * reached or not. OnStart subscribes to progress changes and evaluates once; later events evaluate
 * again through UnderstandInitialState. The containsChild flag remembers the last outcome, so
 * repeated events with the same answer change nothing.
 */
#include "Framework/Checkpoints/CharacterStageConditionalBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Checkpoints/ChildObjects.h"
#include "GameController/CharacterProgress/CharacterProgressService.h"
#include "GameController/GameController.h"

namespace Game {

void CharacterStageConditionalBehaviour::OnStart() {
    characterProgressService = GameController::Instance().CharacterProgressService();
    if (!characterProgressService) {
        Engine::Log::Warning("CharacterStageConditionalBehaviour on \"{0}\" found no character progress: it is not in a "
                             "room scene.",
                             GetGameObject().Name());
        return;
    }
    progressSubscription = characterProgressService->ProgressChanged.Subscribe(
        [this](void*, const CharacterProgressService::CharacterProgressChangedEventArgs& e) {
            // Asking about our own stage may record it and raise this event from inside the
            // refresh; that event is ours and needs no second refresh.
            if (e.NewStage != stageKey) UnderstandInitialState();
        });
    UnderstandInitialState();
}

// Runs for the first evaluation and for later changes alike. The two conditions below are mirror
// images, each guarded by containsChild, so a copy is made only on entering the stage and removed
// only on leaving it.
void CharacterStageConditionalBehaviour::UnderstandInitialState() {
    if (!characterProgressService) return;
    // Children present before the first evaluation are cleared once, ahead of any copy, so they
    // never stand beside it.
    if (firstRender) {
        DestroyChildren();
        firstRender = false;
    }
    if (characterProgressService->HasReached(stageKey) && !containsChild) {
        if (reached) {
            const Engine::Transform& own = GetTransform();
            Engine::Instantiate(*reached, &GetGameObject(), own.Position(), own.Rotation());
        }
        // Set even when no template is assigned: the flag records that the reached case was
        // handled, not that an object exists.
        containsChild = true;
    }
    if (!characterProgressService->HasReached(stageKey) && containsChild) {
        DestroyChildren();
        containsChild = false;
    }
}

// The Game:: qualifier is needed because this member hides the free function of the same name.
void CharacterStageConditionalBehaviour::DestroyChildren() { Game::DestroyChildren(GetGameObject()); }

// The handler captures this, so the subscription must end with the component.
void CharacterStageConditionalBehaviour::OnDestroy() { progressSubscription.Reset(); }

void CharacterStageConditionalBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CharacterStageConditionalBehaviour>("CharacterStageConditionalBehaviour")
        .Field("stageKey", &CharacterStageConditionalBehaviour::stageKey)
        .Field("reached", &CharacterStageConditionalBehaviour::reached);
}

}  // namespace Game
