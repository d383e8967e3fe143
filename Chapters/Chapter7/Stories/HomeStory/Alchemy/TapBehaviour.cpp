/*
 * Starts a press on a click unless one is still running or the tap is disabled; the animation ends
 * it through FinishedRotating.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/TapBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TapBehaviour::OnPointerDown() {
    if (isRotating || !IsInteractable) return;
    // False fires the trigger before the tap sound.
    StartPress(false, tapSound.Get());
}

void TapBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TapBehaviour, AlchemyPressBehaviour>("TapBehaviour")
        .Field("tapSound", &TapBehaviour::tapSound)
        .Method("FinishedRotating", &TapBehaviour::FinishedRotating);
}

}  // namespace Game
