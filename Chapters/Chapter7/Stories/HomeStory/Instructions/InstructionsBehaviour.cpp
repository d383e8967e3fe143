/*
 * Shows instruction pictures by driving a visibility parameter on their materials. Evaluate runs
 * at start and again whenever the reached checkpoints change, going through the whole list each
 * time. A stored flag per picture decides between fading in and showing at once, so repeated calls
 * do not start the same fade again once the flag is stored.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Instructions/InstructionsBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void InstructionsBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    environment = controller.EnvironmentStorage();
    playerProgressService = controller.PlayerProgressService();
    // Without the progress service, only the instructions with an empty checkpoint name come due.
    if (playerProgressService) {
        progressChanged = playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { Evaluate(); });
    }
    Evaluate();
}

void InstructionsBehaviour::Evaluate() {
    for (const auto& instruction : instructions) {
        const bool due = instruction.checkpointName.empty() ||
                         (playerProgressService && playerProgressService->HasReached(instruction.checkpointName));
        auto* renderer = instruction.renderer.Get();
        if (!due || !renderer) continue;
        if (StoredValue::Is(environment, instruction.envStorageFlagName, ShownMarker)) {
            renderer->GetMaterial().SetFloat(VisibilityParameter, 1);
            continue;
        }
        // Stored before the fade begins, so a fade that is cut short still counts as shown and the
        // picture appears at once next time.
        if (environment) environment->Set(instruction.envStorageFlagName, ShownMarker);
        StartSequence(FadeIn(instruction.renderer));
    }
}

// Takes the handle by value because the sequence runs on over many frames; the renderer is looked
// up again each frame, and the fade ends quietly if it is gone.
Engine::Sequence InstructionsBehaviour::FadeIn(Engine::Handle<Engine::SpriteRenderer> renderer) {
    PlayIfSet(sound.Get());
    for (float elapsed = 0; elapsed <= transitionTime; elapsed += Engine::Clock::DeltaTime()) {
        auto* target = renderer.Get();
        // With a transitionTime of 2, an elapsed time of 0.5 gives a visibility of 0.25.
        if (!target) co_return;
        // A zero time shows the picture at once.
        target->GetMaterial().SetFloat(VisibilityParameter, transitionTime > 0 ? elapsed / transitionTime : 1);
        co_await Engine::NextFrame();
    }
    // The last frame of the loop usually falls short of the full time, so the end value is set
    // exactly here.
    if (auto* target = renderer.Get()) target->GetMaterial().SetFloat(VisibilityParameter, 1);
}

void InstructionsBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<InstructionData>()
        .Field("checkpointName", &InstructionData::checkpointName)
        .Field("envStorageFlagName", &InstructionData::envStorageFlagName)
        .Field("renderer", &InstructionData::renderer);
    registry.Register<InstructionsBehaviour>("InstructionsBehaviour")
        .Field("instructions", &InstructionsBehaviour::instructions)
        .Field("transitionTime", &InstructionsBehaviour::transitionTime)
        .Field("sound", &InstructionsBehaviour::sound)
        .Method("Evaluate", &InstructionsBehaviour::Evaluate);
}

}  // namespace Game
