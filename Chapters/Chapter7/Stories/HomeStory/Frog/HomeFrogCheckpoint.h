#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Game {

class HomeFrogRootBehaviour;

// Reaches the tour's checkpoint when the root on its own object reports the tour done.
class HomeFrogCheckpoint : public BufferedMonoBehaviour {
public:
    std::string checkpointName;

    void BufferedOnStart() override;
    void OnDestroy() override { finished.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription finished;
};

}  // namespace Game
