/*
 * Shows one template copy as long as at least one checkpoint of a list can be solved. OnStart
 * resolves the names to checkpoints, progress changes recompute a single flag, and OnUpdate acts
 * when that flag differs from its value at the previous update.
 */
#include "Framework/Checkpoints/MultipleSolvableCheckpoint.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Checkpoints/ChildObjects.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void MultipleSolvableCheckpoint::OnStart() {
    checkpoints.clear();
    if (story.Bind(*this, [this] { ComputeProgress(); })) {
        for (const std::string& name : checkpointNames) {
            if (const Checkpoint* found = story.Find(name)) {
                checkpoints.push_back(found);
            } else {
                Engine::Log::Warning("MultipleSolvableCheckpoint on \"{0}\": the story has no checkpoint \"{1}\"; it is left out.",
                                     GetGameObject().Name(), name);
            }
        }
    }
    ComputeProgress();
}

void MultipleSolvableCheckpoint::ComputeProgress() {
    // Drops to false and may rise again within this call; OnUpdate sees only the final value. If
    // one listed checkpoint is solved while another is solvable, the flag ends true and the copy
    // stays.
    shouldRender = false;
    if (!story.Progress()) return;
    for (const Checkpoint* checkpoint : checkpoints) {
        if (story.Progress()->IsSolvable(checkpoint)) {
            shouldRender = true;
            return;
        }
    }
}

void MultipleSolvableCheckpoint::OnUpdate() {
    // Both flags start false, so nothing is touched until some checkpoint first becomes solvable.
    if (shouldRender != oldShouldRender) ReplaceChild(shouldRender ? solvable : nullptr);
    oldShouldRender = shouldRender;
}

void MultipleSolvableCheckpoint::ReplaceChild(const std::shared_ptr<Engine::Template>& sceneObject) {
    DestroyChildren(GetGameObject());
    if (!sceneObject) return;
    // Takes this object's position but not its rotation: the copy is created with the identity
    // rotation.
    Engine::Instantiate(*sceneObject, &GetGameObject(), GetTransform().Position(), Engine::Quaternion::Identity());
}

void MultipleSolvableCheckpoint::OnDestroy() { story.Unbind(); }

void MultipleSolvableCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MultipleSolvableCheckpoint>("MultipleSolvableCheckpoint")
        .Field("checkpointNames", &MultipleSolvableCheckpoint::checkpointNames)
        .Field("solvable", &MultipleSolvableCheckpoint::solvable);
}

}  // namespace Game
