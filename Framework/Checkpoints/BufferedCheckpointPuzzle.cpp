/*
 * Shows a checkpoint's state by moving prebuilt copies out of a shared buffer. OnStart makes one
 * holder per state and binds to story progress; after that a progress change only recomputes the
 * state, and OnUpdate compares it with the previous one and makes the swap. A nested puzzle keeps
 * its state current but shows nothing until the outer puzzle's ReplaceChild reaches it through
 * TriggerOnStart, which clears isNestedBuffered.
 */
#include "Framework/Checkpoints/BufferedCheckpointPuzzle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Checkpoints/ChildObjects.h"

namespace Game {

void BufferedCheckpointPuzzle::OnStart() {
    Engine::GameObject* bufferObject = Engine::World::Current().FindWithTag(BufferBehaviour::Tag);
    bufferProvider = bufferObject ? bufferObject->GetComponent<BufferBehaviour>() : nullptr;
    if (bufferProvider) {
        stateBuffers[ConditionalState::NOT_UNLOCKED] = CreateBufferedInstance(notUnlocked).Id;
        stateBuffers[ConditionalState::SOLVABLE] = CreateBufferedInstance(solvable).Id;
        stateBuffers[ConditionalState::SOLVED] = CreateBufferedInstance(solved).Id;
    } else {
        Engine::Log::Error(
            "BufferedCheckpointPuzzle on \"{0}\" found no active object tagged \"{1}\" with a BufferBehaviour; it shows "
            "nothing.",
            GetGameObject().Name(), BufferBehaviour::Tag);
    }
    // Bind comes before Find, which looks in the service that Bind stores. The explicit
    // computation gives the starting state, since the callback is for later changes.
    story.Bind(*this, [this] { ComputeProgress(); });
    checkpoint = story.Find(checkpointName);
    ComputeProgress();
}

BufferBehaviour::BufferObject& BufferedCheckpointPuzzle::CreateBufferedInstance(
    const std::shared_ptr<Engine::Template>& sceneObject) {
    BufferBehaviour::BufferObject& buffer = bufferProvider->CreateBuffer();
    if (sceneObject) Engine::Instantiate(*sceneObject, buffer.ObjectParent.Get());
    return buffer;
}

// Records the state without touching the scene, so several changes between two updates cost one
// swap: going from NOT_UNLOCKED through SOLVABLE to SOLVED shows only SOLVED.
void BufferedCheckpointPuzzle::ComputeProgress() {
    state = story.Progress() ? ComputeConditionalState(checkpoint, *story.Progress()) : ConditionalState::NOT_UNLOCKED;
}

void BufferedCheckpointPuzzle::OnUpdate() {
    // Without a buffer provider the map stays empty (0 < 3), so existing children are left alone.
    // While this returns, firstRender stays true, and the first swap uses whatever state holds by
    // then.
    if (isNestedBuffered || stateBuffers.size() < StateCount) return;
    if (firstRender || ShouldReplace(oldState, state)) {
        ReplaceChild(BufferOf(state));
        firstRender = false;
    }
    oldState = state;
}

bool BufferedCheckpointPuzzle::ShouldReplace(ConditionalState previous, ConditionalState next) const {
    if (previous == state) return false;
    return BufferOf(previous) != BufferOf(next);
}

void BufferedCheckpointPuzzle::ReplaceChild(BufferBehaviour::BufferObject* bufferObject) {
    // Must run before the new copy is attached: it picks the children present now, so a copy
    // parented earlier would be destroyed with them.
    DestroyChildren(GetGameObject());
    Engine::GameObject* shown = nullptr;
    if (bufferObject && !bufferObject->ObjectParent) {
        Engine::Log::Warning(NullObjectParentWarning);
    } else if (bufferObject) {
        shown = bufferObject->Object();
    }
    if (!shown) return;
    Engine::Transform& own = GetTransform();
    shown->GetTransform().SetParent(&own);
    shown->GetTransform().SetPositionAndRotation(own.Position(), own.Rotation());
    // Also reaches puzzles nested in the copy, which start showing their own state from here on.
    for (BufferedMonoBehaviour* behaviour : shown->GetComponentsInChildren<BufferedMonoBehaviour>()) {
        behaviour->TriggerOnStart();
    }
}

void BufferedCheckpointPuzzle::BufferedOnStart() { isNestedBuffered = false; }

void BufferedCheckpointPuzzle::OnDestroy() { story.Unbind(); }

BufferBehaviour::BufferObject* BufferedCheckpointPuzzle::BufferOf(ConditionalState value) const {
    auto found = stateBuffers.find(value);
    if (found == stateBuffers.end() || !bufferProvider) return nullptr;
    return bufferProvider->GetBuffer(found->second);
}

void BufferedCheckpointPuzzle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BufferedCheckpointPuzzle, BufferedMonoBehaviour>("BufferedCheckpointPuzzle")
        .Field("checkpointName", &BufferedCheckpointPuzzle::checkpointName)
        .Field("isNestedBuffered", &BufferedCheckpointPuzzle::isNestedBuffered)
        .Field("notUnlocked", &BufferedCheckpointPuzzle::notUnlocked)
        .Field("solvable", &BufferedCheckpointPuzzle::solvable)
        .Field("solved", &BufferedCheckpointPuzzle::solved);
}

}  // namespace Game
