#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Template.h"
#include "Framework/Checkpoints/BufferBehaviour.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Checkpoints/ConditionalState.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Shows one of three state copies of a checkpoint, all made when the scene starts and kept waiting
// in the scene's buffer as live objects. Showing a state moves its copy under this object and
// delivers BufferedOnStart to the buffered behaviours inside it; each copy is shown at most once.
// With isNestedBuffered it sits in another buffered puzzle's state and shows nothing until that
// state is shown.
class BufferedCheckpointPuzzle : public BufferedMonoBehaviour {
public:
    static constexpr const char* NullObjectParentWarning =
        "Tried to extract object from a buffer with a null ObjectParent.";

    // Editor fields.
    std::string checkpointName;
    bool isNestedBuffered = false;
    std::shared_ptr<Engine::Template> notUnlocked;
    std::shared_ptr<Engine::Template> solvable;
    std::shared_ptr<Engine::Template> solved;

    ConditionalState State() const { return state; }

    // A new holder in the buffer with a copy of the template (if any), keeping its local placement.
    BufferBehaviour::BufferObject& CreateBufferedInstance(const std::shared_ptr<Engine::Template>& sceneObject);
    void ComputeProgress();
    bool ShouldReplace(ConditionalState previous, ConditionalState next) const;
    // Destroys the children, moves the state's waiting copy into place and starts its buffered
    // behaviours (those on active objects, depth first).
    void ReplaceChild(BufferBehaviour::BufferObject* bufferObject);

    void BufferedOnStart() override;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr size_t StateCount = 3;

    BufferBehaviour::BufferObject* BufferOf(ConditionalState value) const;

    StoryProgressBinding story;
    Engine::Handle<BufferBehaviour> bufferProvider;
    const Checkpoint* checkpoint = nullptr;
    ConditionalState state = ConditionalState::NOT_UNLOCKED;
    ConditionalState oldState = ConditionalState::NOT_UNLOCKED;
    bool firstRender = true;
    // State -> id of its holder in the buffer.
    std::map<ConditionalState, int> stateBuffers;
};

}  // namespace Game
