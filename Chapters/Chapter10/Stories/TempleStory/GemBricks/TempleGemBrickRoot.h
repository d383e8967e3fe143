#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleGemBrick;
struct Checkpoint;

// The gem wall's rule: after each flicker sequence the bricks are pressed in `orderedBricks`
// (a brick may be listed more than once). A wrong brick replays the sequence and starts the order
// again; the last right one reaches the checkpoint. Only the checkpoint is stored.
class TempleGemBrickRoot : public BufferedMonoBehaviour {
public:
    // Editor fields.
    std::vector<Engine::Handle<TempleGemBrick>> bricks;
    std::vector<Engine::Handle<TempleGemBrick>> orderedBricks;
    std::string checkpointName;

    int CurrentBrickIdx() const { return currentBrickIdx; }

    void EnableBricksColliders(bool value) const;
    void FinishLevel();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed();
    void OnFinished(const TempleGemBrick* brick);

    int currentBrickIdx = 0;
    const Checkpoint* checkpoint = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
