#pragma once

#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Plays an animation only the first time: the trigger is set unless the story's environment
// storage already holds envValue under envName, and the value is stored at once. Acts before its
// first frame, or when its state copy is shown when isBuffered. Outside a room scene (no story
// storage) it plays without being remembered.
class RunAnimationOnceBehaviour : public BufferedMonoBehaviour {
public:
    bool isBuffered = false;
    std::string triggerName;
    std::string envName;
    std::string envValue;

    void OnStart() override;
    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void RunOnce();
};

}  // namespace Game
