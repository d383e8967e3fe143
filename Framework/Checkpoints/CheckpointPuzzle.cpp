/*
 * Keeps a copy of the template that matches a checkpoint's state under its own object. Progress
 * changes only update the state; OnUpdate compares it with the state of the previous update and
 * replaces the child when the template differs.
 */
#include "Framework/Checkpoints/CheckpointPuzzle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Framework/Checkpoints/ChildObjects.h"

namespace Game {

void CheckpointPuzzle::OnStart() {
    // Taken once from the editor fields; assigning those fields later does not change what is
    // shown.
    stateTemplates = {{ConditionalState::NOT_UNLOCKED, notUnlocked},
                      {ConditionalState::SOLVABLE, solvable},
                      {ConditionalState::SOLVED, solved}};
    story.Bind(*this, [this] { ComputeProgress(); });
    checkpoint = story.Find(checkpointName);
    ComputeProgress();
}

void CheckpointPuzzle::ComputeProgress() {
    state = story.Progress() ? ComputeConditionalState(checkpoint, *story.Progress()) : ConditionalState::NOT_UNLOCKED;
}

void CheckpointPuzzle::OnUpdate() {
    // Both states start as NOT_UNLOCKED, so without firstRender a puzzle that begins there would
    // never create its first copy.
    if (firstRender || ShouldReplace(oldState, state)) {
        ReplaceChild(TemplateOf(state));
        firstRender = false;
    }
    oldState = state;
}

bool CheckpointPuzzle::ShouldReplace(ConditionalState previous, ConditionalState next) const {
    if (previous == state) return false;
    // Compares template pointers: if notUnlocked and solvable share template A and solved uses B,
    // unlocking keeps the copy and solving replaces it. Two unassigned templates also count as
    // equal.
    return TemplateOf(previous) != TemplateOf(next);
}

void CheckpointPuzzle::ReplaceChild(const std::shared_ptr<Engine::Template>& sceneObject) {
    DestroyChildren(GetGameObject());
    if (!sceneObject) return;
    const Engine::Transform& own = GetTransform();
    Engine::Instantiate(*sceneObject, &GetGameObject(), own.Position(), own.Rotation());
}

void CheckpointPuzzle::OnDestroy() { story.Unbind(); }

std::shared_ptr<Engine::Template> CheckpointPuzzle::TemplateOf(ConditionalState value) const {
    auto found = stateTemplates.find(value);
    return found == stateTemplates.end() ? nullptr : found->second;
}

void CheckpointPuzzle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CheckpointPuzzle>("CheckpointPuzzle")
        .Field("checkpointName", &CheckpointPuzzle::checkpointName)
        .Field("notUnlocked", &CheckpointPuzzle::notUnlocked)
        .Field("solvable", &CheckpointPuzzle::solvable)
        .Field("solved", &CheckpointPuzzle::solved);
}

}  // namespace Game
