#pragma once

#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Marks a character stage reached when its state copy is first shown (the monkey on the felled
// trunk).
class CutTreeStageReachBehaviour : public BufferedMonoBehaviour {
public:
    // Editor field: a character-stage key of the story.
    std::string stage;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
