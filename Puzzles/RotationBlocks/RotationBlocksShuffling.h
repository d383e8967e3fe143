#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class RotationBlock;

// Scrambles the blocks on the first visit (0 to 4 random taps each, then stored, then the
// `storageKeyShuffling` marker) and turns them back to their stored state on later visits. Taps
// are accepted only once either has finished.
class RotationBlocksShuffling : public Engine::Component {
public:
    static constexpr const char* DoneValue = "DONE";
    static constexpr float StartDelay = 0.1f;
    static constexpr float ShuffleAnimationTime = 0.5f;
    static constexpr int MaxShuffleTaps = 4;

    std::vector<Engine::Handle<RotationBlock>> blocks;
    std::string storageKeyShuffling;

    bool IsClickable() const { return isClickable; }

    void OnStart() override;

    void SaveBlocksToEnvironment() const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Shuffle();
    Engine::Sequence Restore();

    bool isClickable = false;
    EnvironmentStorage* environmentStorage = nullptr;
};

}  // namespace Game
