/*
 * Switches its own object on or off by whether a named checkpoint is reached. OnStart binds to
 * story progress, looks the checkpoint up once and evaluates; each later progress change evaluates
 * again through the same method.
 */
#include "Framework/Checkpoints/CheckpointEnabler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void CheckpointEnabler::OnStart() {
    if (story.Bind(*this, [this] { ComputeProgress(); })) {
        checkpoint = story.Find(checkpointName);
        // Checked only after a successful Bind, because a failed one has already logged its own
        // warning.
        if (!checkpoint) {
            Engine::Log::Warning("CheckpointEnabler on \"{0}\": the story has no checkpoint \"{1}\"; the object stays hidden.",
                                 GetGameObject().Name(), checkpointName);
        }
    }
    ComputeProgress();
}

void CheckpointEnabler::ComputeProgress() {
    // A failed binding or an unknown name leaves a null here and counts as not reached, so the
    // object is hidden.
    const bool reached = checkpoint && story.Progress() && story.Progress()->HasReached(checkpoint->Name);
    GetGameObject().SetActive(reached);
}

void CheckpointEnabler::OnDestroy() { story.Unbind(); }

void CheckpointEnabler::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CheckpointEnabler>("CheckpointEnabler").Field("checkpointName", &CheckpointEnabler::checkpointName);
}

}  // namespace Game
