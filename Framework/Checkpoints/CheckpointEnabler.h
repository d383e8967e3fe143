#pragma once

#include "Engine/Core/Component.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Keeps its own object active exactly while a checkpoint is reached. It stays subscribed while
// the object is inactive, so reaching the checkpoint shows the object again.
class CheckpointEnabler : public Engine::Component {
public:
    // Editor field.
    std::string checkpointName;

    void ComputeProgress();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    StoryProgressBinding story;
    const Checkpoint* checkpoint = nullptr;
};

}  // namespace Game
